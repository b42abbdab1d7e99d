// Syllable rendering by phase accumulation.
#include "syllable.h"

#include <cmath>

namespace soundkit {

Samples renderSyllable(Random& random, const Syllable& s) {
    Samples out(frames(s.seconds));
    const double detune = random.jitter(1.0, 0.015);
    const double trillPhase0 = random.uniform() * kTwoPi;
    const double shimmerHz = random.range(3, 9);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = double(i) / double(out.size());
        const double shaped =
            s.bend == 0 ? x : (1.0 - std::exp(-s.bend * x)) / (1.0 - std::exp(-s.bend));
        const double trill =
            s.trillHz > 0
                ? s.trillDepth * std::sin(trillPhase0 + kTwoPi * s.trillHz * double(i) / kRate)
                : 0.0;
        const double hz = detune * (s.startHz + (s.endHz - s.startHz) * shaped) * (1.0 + trill);
        phase += kTwoPi * hz / kRate;
        const double envelope = std::pow(std::sin(kTwoPi * 0.5 * x), 1.5);
        const double shimmer = 1.0 + 0.04 * std::sin(kTwoPi * shimmerHz * double(i) / kRate);
        out[i] = float(envelope * shimmer * (std::sin(phase) + s.harmonic * std::sin(2 * phase)));
    }
    return out;
}

} // namespace soundkit
