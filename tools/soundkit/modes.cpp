// Each mode is a complex rotator times a decay, rendered until it has fallen by 60 dB.
#include "modes.h"

#include "signal.h"

#include <cmath>
#include <complex>

namespace soundkit {

void strike(std::span<float> out, double at, std::span<const Mode> modes, double gain, bool wrap) {
    const long size = static_cast<long>(out.size());
    if (size == 0) return;
    for (const Mode& mode : modes) {
        const auto length = static_cast<long>(mode.decaySeconds * kRate);
        const std::complex<double> step = std::polar(
            std::pow(10.0, -3.0 / (mode.decaySeconds * kRate)), kTwoPi * mode.hz / kRate);
        std::complex<double> rotor(gain * mode.level, 0.0);
        long index = std::lround(at * kRate);
        if (wrap) index = ((index % size) + size) % size;
        for (long i = 0; i < length; ++i, ++index) {
            if (index >= size) {
                if (!wrap) break;
                index -= size;
            }
            if (index >= 0) out[std::size_t(index)] += static_cast<float>(rotor.imag());
            rotor *= step;
        }
    }
}

} // namespace soundkit
