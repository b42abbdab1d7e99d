// N-waves are laid as a sparse train and then smoothed, so a thousand of them cost one pass.
#include "thunder.h"

#include "filters.h"

#include <algorithm>
#include <cmath>

namespace soundkit {

Samples renderThunder(Random& random, const Storm& storm) {
    const double seconds = storm.rumbleSeconds + 2.0;
    Samples out(frames(seconds), 0.0f);
    const double onset = random.range(0.05, 0.2);
    const int waves = int(random.range(600, 1200) * storm.rumbleSeconds / 6.0);
    for (int w = 0; w < waves; ++w) {
        // Delays bunch at the start and thin out: the nearest parts of the channel arrive first.
        const double delay = onset + storm.rumbleSeconds * std::pow(random.uniform(), 1.8);
        const double envelope = std::exp(-(delay - onset) / (storm.rumbleSeconds * 0.4));
        const double length = random.logUniform(0.002, 0.03) * (1.0 + storm.distance);
        const double level = std::min(std::pow(1.0 - random.uniform(), -1.0 / 2.0), 6.0) * envelope;
        const std::size_t start = frames(delay), count = frames(length);
        for (std::size_t i = 0; i < count && start + i < out.size(); ++i)
            out[start + i] += float(level * (1.0 - 2.0 * double(i) / double(count)));
    }
    const double cutoff = 400.0 - 300.0 * storm.distance;
    Samples near = out;
    Biquad::lowpass(cutoff).run(out);
    Biquad::lowpass(cutoff * 1.2).run(out);
    Biquad::highpass(25).run(out);
    // The strike: a crack of overdriven noise, only when the storm is close.
    if (storm.distance < 0.6) {
        Samples crack(frames(0.35));
        for (std::size_t i = 0; i < crack.size(); ++i)
            crack[i] = float(random.gauss() * std::exp(-double(i) / kRate / 0.06));
        Biquad::bandpass(random.range(900, 1800), 0.7).run(crack);
        for (float& v : crack)
            v = float(std::tanh(6.0 * v) * 0.25);
        Biquad::lowpass(3000).run(crack);
        addAt(out, onset, crack, (0.6 - storm.distance) * 2.0, false);
    }
    Biquad::lowpass(1200).run(near);
    mix(out, near, 0.08 * (1.0 - storm.distance));
    normaliseRms(out, 0.2);
    return out;
}

} // namespace soundkit
