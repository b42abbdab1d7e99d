// The program's own engine plays the kit's "Surf" bed as it plays any bed: loaded from the kit, on
// the offline output, ticked for three minutes of virtual time. No 30-s stretch of what it renders
// may correlate 0.5 or more with any 30-s stretch starting more than 60 s away; the loop is 90 s or
// so, so a loop played straight round would show 1.0. Every stretch starting on a 10-s grid is
// compared with every later one at every lag: first on the output averaged over 4 frames (FFT
// cross-correlation), then at the full rate round the best lag.
#include "audio/engine.h"
#include "audio/offline_output.h"
#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <fftw3.h>
#include <gtest/gtest.h>
#include <vector>

namespace sylvane::audio {
namespace {

constexpr std::int64_t kSurf = 4; // "Surf", ocean2.wav
constexpr std::int64_t kStretch = 30 * kMixRate;
constexpr std::int64_t kApart = 60 * kMixRate;
constexpr std::int64_t kDown = 4;

// Correlation (about zero) of x from a with x from b over kStretch frames.
double correlationAt(const std::vector<float>& x, std::int64_t a, std::int64_t b) {
    double xy = 0, xx = 0, yy = 0;
    for (std::int64_t t = 0; t < kStretch; ++t) {
        xy += double(x[a + t]) * x[b + t];
        xx += double(x[a + t]) * x[a + t];
        yy += double(x[b + t]) * x[b + t];
    }
    return xy / std::sqrt(xx * yy);
}

// For the stretch from `from`: the lag (in averaged frames, beyond kApart) where it is most alike.
class LagFinder {
  public:
    explicit LagFinder(const std::vector<float>& coarse)
        : coarse_(coarse),
          size_(std::size_t(1) << int(std::ceil(std::log2(double(coarse.size()) * 2)))),
          in_(fftw_alloc_real(size_)), spectrum_(fftw_alloc_complex(size_ / 2 + 1)),
          product_(fftw_alloc_complex(size_ / 2 + 1)),
          forward_(fftw_plan_dft_r2c_1d(int(size_), in_, spectrum_, FFTW_ESTIMATE)),
          backward_(fftw_plan_dft_c2r_1d(int(size_), product_, in_, FFTW_ESTIMATE)),
          signal_(size_ / 2 + 1), energy_(coarse.size() + 1, 0.0) {
        load(0, coarse.size());
        fftw_execute(forward_);
        std::memcpy(static_cast<void*>(signal_.data()), spectrum_,
                    (size_ / 2 + 1) * sizeof(fftw_complex));
        for (std::size_t t = 0; t < coarse.size(); ++t)
            energy_[t + 1] = energy_[t] + double(coarse[t]) * coarse[t];
    }
    ~LagFinder() {
        fftw_destroy_plan(forward_);
        fftw_destroy_plan(backward_);
        fftw_free(in_);
        fftw_free(spectrum_);
        fftw_free(product_);
    }
    std::int64_t bestLag(std::int64_t from, std::int64_t length) {
        load(from, length);
        fftw_execute(forward_);
        auto* a = reinterpret_cast<std::complex<double>*>(spectrum_);
        auto* out = reinterpret_cast<std::complex<double>*>(product_);
        for (std::size_t k = 0; k < size_ / 2 + 1; ++k)
            out[k] = signal_[k] * std::conj(a[k]);
        fftw_execute(backward_);
        const double own = energy_[from + length] - energy_[from];
        double best = -2;
        std::int64_t bestLag = 0;
        for (std::int64_t lag = kApart / kDown; from + lag + length <= std::int64_t(coarse_.size());
             ++lag) {
            const double there = energy_[from + lag + length] - energy_[from + lag];
            const double r = in_[from + lag] / double(size_) / std::sqrt(own * there);
            if (r > best) {
                best = r;
                bestLag = lag;
            }
        }
        return bestLag;
    }

  private:
    void load(std::size_t from, std::size_t length) {
        std::fill(in_, in_ + size_, 0.0);
        for (std::size_t t = 0; t < length; ++t)
            in_[from + t] = coarse_[from + t];
    }

    const std::vector<float>& coarse_;
    std::size_t size_;
    double* in_;
    fftw_complex* spectrum_;
    fftw_complex* product_;
    fftw_plan forward_;
    fftw_plan backward_;
    std::vector<std::complex<double>> signal_;
    std::vector<double> energy_;
};

TEST(KitSurf, ThreeMinutesOfTheTickedSurfNeverRepeatAHalfMinute) {
    OfflineOutput offline;
    Engine engine(offline.factory());
    engine.readDeviceList();
    ASSERT_TRUE(engine.openDevice(1).ok);
    ASSERT_TRUE(engine.loadCatalogue(kitcheck::kitFolder()).ok);
    engine.playLooping(kSurf);
    offline.keepRendered(true);
    offline.renderFrames(3 * 60 * kMixRate);
    const std::vector<float>& out = offline.rendered();
    for (int channel = 0; channel < 2; ++channel) {
        std::vector<float> x(out.size() / 2);
        for (std::size_t t = 0; t < x.size(); ++t)
            x[t] = out[2 * t + channel];
        std::vector<float> coarse(x.size() / kDown);
        for (std::size_t t = 0; t < coarse.size(); ++t)
            coarse[t] = x[kDown * t] + x[kDown * t + 1] + x[kDown * t + 2] + x[kDown * t + 3];
        LagFinder finder(coarse);
        double worst = 0;
        for (std::int64_t from = 0; from + kApart + 2 * kStretch <= std::int64_t(x.size());
             from += 10 * kMixRate) {
            const std::int64_t lag = kDown * finder.bestLag(from / kDown, kStretch / kDown);
            for (std::int64_t fine = std::max(kApart + 1, lag - kDown); fine <= lag + kDown;
                 ++fine) {
                if (from + fine + kStretch > std::int64_t(x.size())) break;
                worst = std::max(worst, correlationAt(x, from, from + fine));
            }
        }
        std::printf("  channel %d: worst 30-s correlation %.3f\n", channel, worst);
        EXPECT_LT(worst, 0.5) << "channel " << channel;
    }
}

} // namespace
} // namespace sylvane::audio
