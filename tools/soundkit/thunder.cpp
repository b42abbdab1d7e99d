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

namespace {

// One surge of the roll: N-waves bunched near its start and thinning out over its length; it
// swells in over a tenth of a second or more, as sound from a stretch of the channel does.
void addSurge(Samples& out, Random& random, double at, double seconds, double level,
              double distance) {
    const int waves = int(random.range(150, 300) * seconds);
    const double rise = random.range(0.08, 0.3);
    for (int w = 0; w < waves; ++w) {
        const double delay = seconds * std::pow(random.uniform(), 1.6);
        const double envelope =
            std::pow(std::min(1.0, delay / rise), 2.0) * std::exp(-delay / (seconds * 0.45));
        const double length = random.logUniform(0.0015, 0.025) * (1.0 + distance);
        const double amplitude =
            std::min(std::pow(1.0 - random.uniform(), -1.0 / 2.0), 6.0) * envelope * level;
        const std::size_t start = frames(at + delay), count = frames(length);
        for (std::size_t i = 0; i < count && start + i < out.size(); ++i)
            out[start + i] += float(amplitude * (1.0 - 2.0 * double(i) / double(count)));
    }
}

} // namespace

Samples renderRollingThunder(Random& random, const Storm& storm) {
    const double seconds = storm.rumbleSeconds + 2.5;
    Samples out(frames(seconds), 0.0f);
    // Surges at Poisson times, loudest early on; their levels are heavy-tailed so one or two
    // stand out of the roll.
    for (double t = random.range(0.05, 0.2); t < storm.rumbleSeconds;
         t += 0.35 + random.exponential(0.45)) {
        const double fade = std::exp(-t / (storm.rumbleSeconds * 0.5));
        const double level = fade * std::min(std::pow(1.0 - random.uniform(), -1.0 / 1.5), 5.0);
        addSurge(out, random, t, random.range(0.3, 0.9), level, storm.distance);
    }
    // Distance darkens the body.
    const double cutoff = 500.0 - 300.0 * storm.distance;
    Biquad::lowpass(cutoff).run(out);
    Biquad::lowpass(cutoff * 1.2).run(out);
    Biquad::highpass(25).run(out);
    // The crackle of the nearer parts: noise between 400 Hz and 2 kHz following the rumble's
    // envelope, so it surges with the roll.
    Samples crackle(out.size());
    OnePole follow(8);
    for (std::size_t i = 0; i < out.size(); ++i)
        crackle[i] = float(random.gauss() * follow.process(std::fabs(out[i])));
    Biquad::highpass(400).run(crackle);
    for (int pass = 0; pass < 4; ++pass)
        Biquad::lowpass(2000).run(crackle);
    mix(out, crackle, 0.25 * (1.0 - storm.distance));
    normaliseRms(out, 0.2);
    return out;
}

} // namespace soundkit
