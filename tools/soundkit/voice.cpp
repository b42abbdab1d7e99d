// The radiated sound is the derivative of the glottal flow (the lips act as a differentiator).
// Jitter and shimmer are low-passed noise (near 30 Hz, so about one new value per few periods).
#include "voice.h"

#include "filters.h"
#include "wander.h"

#include <cmath>

namespace soundkit {
namespace {

// Glottal flow over one period, with phase in [0, 1). It rises as a raised cosine over the first
// 60 % of the open part, falls as a quarter cosine to 0 at `open`, and stays closed after that.
// For example, with open = 0.5 the flow peaks at 1 at phase 0.3 and is 0 from 0.5 on.
double rosenberg(double phase, double open) {
    const double rise = 0.6 * open;
    if (phase < rise) return 0.5 * (1.0 - std::cos(kTwoPi * 0.5 * phase / rise));
    if (phase < open) return std::cos(kTwoPi * 0.25 * (phase - rise) / (open - rise));
    return 0.0;
}

} // namespace

Samples renderVoice(Random& random, const Voice& v) {
    Samples out(frames(v.seconds));
    std::array<Svf, 3> formants{Svf(5), Svf(5), Svf(5)};
    double phase = 0, lastFlow = 0;
    bool weakPulse = false;
    const double vibratoPhase = random.uniform() * kTwoPi;
    Wander pitchWander(30), levelWander(40);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = double(i) / double(out.size());
        const double t = double(i) / kRate;
        // The pitch is piecewise linear: startHz at the start, peakHz at peakAt, and endHz at the
        // end. Since x is always below 1, peakAt = 1 never reaches the second branch.
        const double hz = x < v.peakAt
                              ? v.startHz + (v.peakHz - v.startHz) * x / v.peakAt
                              : v.peakHz + (v.endHz - v.peakHz) * (x - v.peakAt) / (1.0 - v.peakAt);
        const double vibrato =
            1.0 + v.vibratoDepth * std::sin(vibratoPhase + kTwoPi * v.vibratoHz * t);
        phase += hz * vibrato * (1.0 + v.jitter * pitchWander.next(random)) / kRate;
        // Each wrap of the cycle phase flips weakPulse, so every other pulse is weakened by
        // `subharmonic`. This halves the repetition rate, giving period doubling.
        if (phase >= 1.0) weakPulse = !weakPulse;
        phase -= std::floor(phase);
        const double flow =
            rosenberg(phase, v.openQuotient) * (weakPulse ? 1.0 - v.subharmonic : 1.0);
        // A sample-to-sample difference stands in for the derivative. The aspiration noise keeps a
        // 0.3 floor and grows while the glottis is open.
        const double source =
            (flow - lastFlow) * 20.0 + v.aspiration * random.gauss() * (0.3 + flow);
        lastFlow = flow;
        // The envelope combines a linear attack, a linear release over the last fifth, and a
        // steady fall of fallDb across the sound. For example, fallDb = 12 leaves about 0.25 at
        // the end. Shimmer is clamped so the gain never goes negative.
        const double envelope = std::min(1.0, t / v.attackSeconds) *
                                std::min(1.0, (1.0 - x) / 0.2) *
                                std::pow(10.0, -v.fallDb * x / 20) *
                                std::max(0.0, 1.0 + v.shimmer * levelWander.next(random));
        double sum = 0;
        for (std::size_t f = 0; f < 3; ++f) {
            const double centre = v.formantsFrom[f] + (v.formantsTo[f] - v.formantsFrom[f]) * x;
            formants[f].tune(centre);
            sum += formants[f].bandpass(float(source)) / double(f + 1);
        }
        out[i] = float(sum * envelope);
    }
    // The shelf runs before normalising, so the output keeps RMS 1 whatever brightnessDb is.
    if (v.brightnessDb != 0) Biquad::highShelf(1500, v.brightnessDb).run(out);
    normaliseRms(out);
    return out;
}

Voice varied(Random& random, Voice voice, double lengthSpread, double pitchSpread) {
    voice.seconds = random.jitter(voice.seconds, lengthSpread);
    const double pitch = random.jitter(1.0, pitchSpread);
    // One shared factor moves all three pitch anchors together. The start and end each get their
    // own extra 0.05 jitter, so the contour's shape varies too.
    voice.startHz *= pitch * random.jitter(1.0, 0.05);
    voice.peakHz *= pitch;
    voice.endHz *= pitch * random.jitter(1.0, 0.05);
    return voice;
}

} // namespace soundkit
