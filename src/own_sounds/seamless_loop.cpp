// The equal-power crossfade of a loop's end into its start.
#include "own_sounds/seamless_loop.h"

#include "audio/sample_buffer.h"

#include <algorithm>
#include <cmath>

namespace sylvane::own_sounds {

std::int64_t crossfadeFramesFor(std::int64_t frames) {
    const auto wanted = static_cast<std::int64_t>(kCrossfadeSeconds * audio::kMixRate);
    return std::min(wanted, frames / 4);
}

void makeSeamless(std::vector<float>& interleaved, int channels) {
    const std::int64_t frames = static_cast<std::int64_t>(interleaved.size()) / channels;
    const std::int64_t fade = crossfadeFramesFor(frames);
    if (fade < 1) return;
    const std::int64_t tail = frames - fade;
    for (std::int64_t i = 0; i < fade; ++i) {
        // Half a frame in, so the first and last frames of the fade are not left at 0 or 1.
        const double angle = M_PI / 2 * (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
        const auto rising = static_cast<float>(std::sin(angle));
        const auto falling = static_cast<float>(std::cos(angle));
        for (int c = 0; c < channels; ++c) {
            float& head = interleaved[static_cast<std::size_t>(i * channels + c)];
            head = head * rising +
                   interleaved[static_cast<std::size_t>((tail + i) * channels + c)] * falling;
        }
    }
    interleaved.resize(static_cast<std::size_t>(tail * channels));
}

} // namespace sylvane::own_sounds
