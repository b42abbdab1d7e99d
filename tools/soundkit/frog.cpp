// The source pulse is exp(k (cos phase - 1)): a smooth, band-limited click train whose brightness
// grows with k.
#include "frog.h"

#include "filters.h"

#include <cmath>

namespace soundkit {

Samples renderFrogCall(Random& random, const FrogCall& call) {
    Samples out(frames(call.seconds));
    const double pitch = random.jitter(call.pitchHz, 0.06);
    const double pulseHz = random.jitter(call.pulseHz, 0.1);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double x = t / call.seconds;
        phase += kTwoPi * pitch * (1.0 - 0.08 * x) * random.jitter(1.0, 0.01) / kRate;
        double source = std::exp(call.brightness * (std::cos(phase) - 1.0));
        // The rasp is breath through the throat: a steady hiss under the pulses, not spikes on
        // them.
        if (call.rasp > 0) source += call.rasp * random.gauss();
        const double pulses =
            pulseHz > 0
                ? 1.0 - call.pulseDepth *
                            (1.0 - std::pow(0.5 - 0.5 * std::cos(kTwoPi * pulseHz * t), 1.5))
                : 1.0;
        const double envelope = std::min(1.0, x * 12.0) * std::pow(1.0 - x, 0.7);
        out[i] = float(source * pulses * envelope);
    }
    Biquad::highpass(pitch * 0.7).run(out);
    Samples formant =
        filtered(out, Biquad::bandpass(random.jitter(call.formantHz, 0.05), call.formantQ));
    mix(formant, out, 0.3);
    if (call.upperFormantHz > 0) {
        mix(formant, filtered(out, Biquad::bandpass(random.jitter(call.upperFormantHz, 0.05), 3)),
            call.upperLevel);
    }
    normaliseRms(formant);
    return formant;
}

} // namespace soundkit
