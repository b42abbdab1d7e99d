// A reusable FFTW plan for the power spectrum of Hann-windowed frames, shared by the kit's
// measures (plans are made per object with FFTW_ESTIMATE; the checks run on one thread).
#pragma once

#include "measures.h"

#include <algorithm>
#include <cmath>
#include <fftw3.h>
#include <span>
#include <vector>

namespace kitcheck {

// Magnitude-squared spectrum of x (length n) after a Hann window.
class PowerSpectrum {
  public:
    explicit PowerSpectrum(std::size_t n)
        : n_(n), in_(fftw_alloc_real(n)), out_(fftw_alloc_complex(n / 2 + 1)),
          plan_(fftw_plan_dft_r2c_1d(int(n), in_, out_, FFTW_ESTIMATE)), window_(n) {
        for (std::size_t i = 0; i < n; ++i)
            window_[i] = 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(n));
    }
    ~PowerSpectrum() {
        fftw_destroy_plan(plan_);
        fftw_free(in_);
        fftw_free(out_);
    }
    PowerSpectrum(const PowerSpectrum&) = delete;
    PowerSpectrum& operator=(const PowerSpectrum&) = delete;

    // x may be shorter than n; the rest is zero.
    const std::vector<double>& operator()(std::span<const float> x) {
        for (std::size_t i = 0; i < n_; ++i)
            in_[i] = i < x.size() ? x[i] * window_[i] : 0.0;
        fftw_execute(plan_);
        power_.resize(n_ / 2 + 1);
        for (std::size_t k = 0; k < power_.size(); ++k)
            power_[k] = out_[k][0] * out_[k][0] + out_[k][1] * out_[k][1];
        return power_;
    }
    double binHz() const { return kRate / double(n_); }

  private:
    std::size_t n_;
    double* in_;
    fftw_complex* out_;
    fftw_plan plan_;
    std::vector<double> window_;
    std::vector<double> power_;
};

// Runs x once round the circle through the frequency domain: edit(bins, count) may change the
// count = n / 2 + 1 complex bins in place; the result is scaled back (exact for a loop, which is
// circular). Returns n samples.
template <typename Edit>
std::vector<double> circularFilter(std::span<const float> x, Edit edit) {
    const std::size_t n = x.size();
    double* time = fftw_alloc_real(n);
    fftw_complex* freq = fftw_alloc_complex(n / 2 + 1);
    fftw_plan forward = fftw_plan_dft_r2c_1d(int(n), time, freq, FFTW_ESTIMATE);
    fftw_plan backward = fftw_plan_dft_c2r_1d(int(n), freq, time, FFTW_ESTIMATE);
    std::copy(x.begin(), x.end(), time);
    fftw_execute(forward);
    edit(freq, n / 2 + 1);
    fftw_execute(backward);
    std::vector<double> out(time, time + n);
    for (double& v : out)
        v /= double(n);
    fftw_destroy_plan(forward);
    fftw_destroy_plan(backward);
    fftw_free(time);
    fftw_free(freq);
    return out;
}

} // namespace kitcheck
