// Filter designs from Robert Bristow-Johnson's "Audio EQ Cookbook" and Vadim Zavalishin's
// "The Art of VA Filter Design".
#include "filters.h"

#include "signal.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace soundkit {
namespace {

// Caps the frequency at 0.49 of kRate, so w stays below pi and sin(w) stays positive. This keeps
// alpha positive in every design below, even when a caller asks for a frequency at or above
// Nyquist.
double omega(double hz) {
    return kTwoPi * std::min(hz, kRate * 0.49) / kRate;
}

} // namespace

// All five kept coefficients are divided by a0, so process() can run without it; a0 must be
// nonzero.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::lowpass(double hz, double q) {
    const double w = omega(hz), c = std::cos(w), alpha = std::sin(w) / (2 * q);
    // At DC, c is 1: the numerator sums to 2(1-c), and so does the denominator
    // (1+alpha-2c+1-alpha), giving unity gain.
    return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::highpass(double hz, double q) {
    const double w = omega(hz), c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::bandpass(double hz, double q) {
    const double w = omega(hz), c = std::cos(w), alpha = std::sin(w) / (2 * q);
    // The numerator alpha(1 - z^-2) has zeros at DC and Nyquist.
    return {alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::peak(double hz, double q, double gainDb) {
    // a is the square root of the linear gain. With gainDb 0, a is 1, the numerator equals the
    // denominator, and the filter passes x unchanged.
    const double a = std::pow(10.0, gainDb / 40), w = omega(hz), c = std::cos(w);
    const double alpha = std::sin(w) / (2 * q);
    return {1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a};
}

Biquad Biquad::highShelf(double hz, double gainDb) {
    const double a = std::pow(10.0, gainDb / 40), w = omega(hz), c = std::cos(w);
    // sin(w)/2*sqrt(2) equals sin(w)/(2Q) with Q = 1/sqrt(2), so the shelf slope is fixed.
    const double alpha = std::sin(w) / 2 * std::sqrt(2.0), sa = 2 * std::sqrt(a) * alpha;
    return {a * ((a + 1) + (a - 1) * c + sa), -2 * a * ((a - 1) + (a + 1) * c),
            a * ((a + 1) + (a - 1) * c - sa), (a + 1) - (a - 1) * c + sa,
            2 * ((a - 1) - (a + 1) * c),      (a + 1) - (a - 1) * c - sa};
}

void Svf::tune(double hz) {
    // Below 20 Hz (or a negative frequency from a swinging modulator) the filter would go unstable.
    g_ = std::tan(kTwoPi * 0.5 * std::clamp(hz, 20.0, kRate * 0.45) / kRate);
    // Precomputing a1..a3 here leaves step() with only multiplications. Until tune is first
    // called, all three are zero and the outputs stay at zero.
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

void Svf::step(double x) {
    const double v3 = x - ic2_;
    // v1 and v2 are the band and low outputs of two trapezoidal integrators. Each state is then
    // renewed as 2v - state.
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    lastBand_ = v1;
    lastLow_ = v2;
}

float Svf::bandpass(float x) {
    step(x);
    // Scaling by k_ (1/q) brings the band-pass centre to 0 dB.
    return static_cast<float>(k_ * lastBand_);
}

float Svf::lowpass(float x) {
    step(x);
    return static_cast<float>(lastLow_);
}

// The filter is taken by value, so the caller's Biquad keeps its own state untouched.
Samples filtered(std::span<const float> x, Biquad filter) {
    Samples copy(x.begin(), x.end());
    filter.run(copy);
    return copy;
}

// For a low hz, the coefficient is close to 2*pi*hz/kRate.
OnePole::OnePole(double hz) : coefficient_(1.0 - std::exp(-kTwoPi * hz / kRate)) {}

} // namespace soundkit
