#include "export/seamless_join.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace sylvane::exporting {

void SeamlessJoin::hold(std::span<const float> interleaved) {
    held_.insert(held_.end(), interleaved.begin(), interleaved.end());
}

void SeamlessJoin::crossfade(std::span<float> interleaved) {
    const std::size_t heldFrames = held_.size() / 2;
    if (2 * faded_ + interleaved.size() > held_.size())
        throw std::logic_error("more sound crossfaded than was held");
    for (std::size_t i = 0; i < interleaved.size() / 2; ++i, ++faded_) {
        // Equal power for sounds that are not alike: cos² + sin² = 1. The end weighs nearly 1 at
        // the first frame, the start nearly 1 at the last.
        const double angle = (static_cast<double>(faded_) + 0.5) / static_cast<double>(heldFrames) *
                             std::numbers::pi / 2;
        const auto outgoing = static_cast<float>(std::cos(angle));
        const auto incoming = static_cast<float>(std::sin(angle));
        for (std::size_t channel = 0; channel < 2; ++channel) {
            float& sample = interleaved[2 * i + channel];
            sample = sample * outgoing + held_[2 * faded_ + channel] * incoming;
        }
    }
}

} // namespace sylvane::exporting
