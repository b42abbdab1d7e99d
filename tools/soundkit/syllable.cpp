// Syllable rendering by phase accumulation. The flutter is low-passed noise (about 150 Hz wide),
// so it roughens the note without turning it into a buzz; the breath is noise through two
// band-passes that follow the pitch.
#include "syllable.h"

#include "filters.h"
#include "wander.h"

#include <cmath>

namespace soundkit {

Samples renderSyllable(Random& random, const Syllable& s) {
    Samples out(frames(s.seconds));
    const double detune = random.jitter(1.0, 0.015);
    const double trillPhase0 = random.uniform() * kTwoPi;
    const double shimmerHz = random.range(3, 9);
    double phase = 0;
    Wander flutterLevel(150), flutterPitch(60);
    Svf breathBand(4), breathSkirt(2); // two in a row, so the noise stays near the note
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = double(i) / double(out.size());
        const double shaped =
            s.bend == 0 ? x : (1.0 - std::exp(-s.bend * x)) / (1.0 - std::exp(-s.bend));
        const double trill =
            s.trillHz > 0
                ? s.trillDepth * std::sin(trillPhase0 + kTwoPi * s.trillHz * double(i) / kRate)
                : 0.0;
        double hz = detune * (s.startHz + (s.endHz - s.startHz) * shaped) * (1.0 + trill);
        double level = 1.0;
        if (s.rough > 0) {
            hz *= 1.0 + 0.015 * s.rough * flutterPitch.next(random);
            level += 0.25 * s.rough * flutterLevel.next(random);
        }
        phase += kTwoPi * hz / kRate;
        const double envelope = std::pow(std::sin(kTwoPi * 0.5 * x), s.envelopePower);
        const double shimmer = 1.0 + 0.04 * std::sin(kTwoPi * shimmerHz * double(i) / kRate);
        double sample = std::sin(phase) + s.harmonic * std::sin(2 * phase);
        if (s.breath > 0) {
            breathBand.tune(hz);
            breathSkirt.tune(hz);
            sample +=
                s.breath * 3.0 * breathSkirt.bandpass(breathBand.bandpass(float(random.gauss())));
        }
        out[i] = float(envelope * shimmer * std::max(0.0, level) * sample);
    }
    return out;
}

} // namespace soundkit
