// Source time is found per output sample by a few fixed-point steps (the delay changes slowly).
#include "doppler.h"

#include <cmath>

namespace soundkit {

Samples hearPass(std::span<const float> source, const Pass& pass, double seconds) {
    constexpr double kSpeedOfSound = 343.0;
    const auto distance = [&pass](double sourceTime) {
        const double along = pass.speed * (sourceTime - pass.closestAtSeconds);
        return std::sqrt(along * along + pass.closest * pass.closest);
    };
    Samples out(frames(seconds), 0.0f);
    // The shortest possible delay; with it, output time 0 hears what left the source at or before
    // source time 0.
    const double lead = pass.closest / kSpeedOfSound;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double heard = double(i) / kRate + lead;
        double emitted = heard - distance(heard) / kSpeedOfSound;
        for (int step = 0; step < 3; ++step)
            emitted = heard - distance(emitted) / kSpeedOfSound;
        const double position = emitted * kRate;
        // Output samples that would need source audio before its start or past its last pair stay
        // silent.
        if (position < 0 || position + 1 >= double(source.size())) continue;
        const auto index = static_cast<std::size_t>(position);
        const double fraction = position - double(index);
        const double sample = source[index] * (1.0 - fraction) + source[index + 1] * fraction;
        // The gain is 1 at the closest point and falls as 1/d: at twice that distance, half.
        out[i] = float(sample * pass.closest / distance(emitted));
    }
    return out;
}

} // namespace soundkit
