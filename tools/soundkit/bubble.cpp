// One bubble: x(t) = sin(2 pi f t (1 + rise d t)) e^(-d t), d = 0.13/r + 0.0072 r^-1.5. The phase
// is advanced by a rotator whose own step grows linearly, which is exact for this chirp and costs a
// few multiplications a sample.
#include "bubble.h"

#include "signal.h"

#include <cmath>
#include <complex>

namespace soundkit {

void addBubble(std::span<float> out, double at, double radius, double gain, bool wrap,
               double rise) {
    const double hz = 3.0 / radius;
    const double damping = 0.13 / radius + 0.0072 * std::pow(radius, -1.5);
    const auto length = static_cast<long>(6.9 / damping * kRate);
    const double w0 = kTwoPi * hz / kRate;
    const double dw = kTwoPi * hz * 2.0 * rise * damping / (kRate * kRate);
    std::complex<double> phase(1.0, 0.0);
    std::complex<double> step = std::polar(1.0, w0);
    const std::complex<double> stepGrowth = std::polar(1.0, dw);
    const double decay = std::exp(-damping / kRate);
    double amplitude = gain;
    addDrawn(out, at, length, wrap, [&] {
        const auto sample = static_cast<float>(amplitude * phase.imag());
        phase *= step;
        step *= stepGrowth;
        amplitude *= decay;
        return sample;
    });
}

} // namespace soundkit
