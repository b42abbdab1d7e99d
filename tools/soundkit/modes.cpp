// Each mode is a complex rotator times a decay, rendered until it has fallen by 60 dB.
#include "modes.h"

#include "signal.h"

#include <cmath>
#include <complex>

namespace soundkit {

void strike(std::span<float> out, double at, std::span<const Mode> modes, double gain, bool wrap) {
    for (const Mode& mode : modes) {
        const auto length = static_cast<long>(mode.decaySeconds * kRate);
        const std::complex<double> step = std::polar(
            std::pow(10.0, -3.0 / (mode.decaySeconds * kRate)), kTwoPi * mode.hz / kRate);
        std::complex<double> rotor(gain * mode.level, 0.0);
        addDrawn(out, at, length, wrap, [&] {
            const auto sample = static_cast<float>(rotor.imag());
            rotor *= step;
            return sample;
        });
    }
}

} // namespace soundkit
