// Filters used by the recipes: RBJ biquads (fixed coefficients), a state-variable filter whose
// frequency may change every sample, and the circular run that makes an IIR filter seamless on a
// loop (one full pass to settle its state, then the pass that is kept); and a filtered copy of a
// buffer.
#pragma once

#include "signal.h"

#include <span>

namespace soundkit {

// Whole-buffer runs for any filter with a per-sample process(x); Biquad and OnePole inherit them.
template <class Filter>
class BufferFilter {
  public:
    void run(std::span<float> x) {
        for (float& v : x)
            v = self().process(v);
    }
    // Settles on one pass over x, then filters x in place: the result is one period of the
    // filter's steady answer to x repeated forever.
    void runCircular(std::span<float> x) {
        for (float v : x)
            self().process(v);
        run(x);
    }

  private:
    Filter& self() { return static_cast<Filter&>(*this); }
};

class Biquad : public BufferFilter<Biquad> {
  public:
    static Biquad lowpass(double hz, double q = 0.7071);
    static Biquad highpass(double hz, double q = 0.7071);
    static Biquad bandpass(double hz, double q); // 0 dB at the centre
    static Biquad peak(double hz, double q, double gainDb);
    static Biquad highShelf(double hz, double gainDb);

    float process(float x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return static_cast<float>(y);
    }

  private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_, b1_, b2_, a1_, a2_;
    double z1_ = 0, z2_ = 0;
};

// Topology-preserving state-variable filter (Zavalishin); set the frequency before each sample.
class Svf {
  public:
    explicit Svf(double q) : k_(1.0 / q) {}
    void tune(double hz);
    // Returns the band-pass output normalised to 0 dB at the centre.
    float bandpass(float x);
    float lowpass(float x);

  private:
    double k_;
    double g_ = 0, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
    double lastBand_ = 0, lastLow_ = 0;
    void step(double x);
};

// One-pole smoother (low-pass), for envelopes and gentle distance roll-off.
class OnePole : public BufferFilter<OnePole> {
  public:
    explicit OnePole(double hz);
    float process(float x) {
        state_ += coefficient_ * (x - state_);
        return static_cast<float>(state_);
    }

  private:
    double coefficient_;
    double state_ = 0;
};

// A copy of x through filter, x itself left as it is: for a band or a shade of a sound that is
// mixed back with it or laid in elsewhere.
Samples filtered(std::span<const float> x, Biquad filter);

} // namespace soundkit
