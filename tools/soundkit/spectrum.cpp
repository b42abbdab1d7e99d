// Frequency-domain noise and loop filtering through FFTW. FFTW's planner is not thread-safe, so
// planning and plan destruction are serialised; executing a plan is safe from any thread.
#include "spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <fftw3.h>
#include <mutex>

namespace soundkit {
namespace {

std::mutex plannerMutex;

} // namespace

Samples shapedNoise(Random& random, std::size_t n, const std::function<double(double)>& magnitude) {
    const std::size_t bins = n / 2 + 1;
    auto* spectrum = fftw_alloc_complex(bins);
    auto* time = fftw_alloc_real(n);
    fftw_plan plan;
    {
        std::lock_guard lock(plannerMutex);
        plan = fftw_plan_dft_c2r_1d(int(n), spectrum, time, FFTW_ESTIMATE);
    }
    for (std::size_t k = 0; k < bins; ++k) {
        const double hz = double(k) * kRate / double(n);
        const double m = (k == 0 || (n % 2 == 0 && k == bins - 1)) ? 0.0 : magnitude(hz);
        spectrum[k][0] = m * random.gauss();
        spectrum[k][1] = m * random.gauss();
    }
    fftw_execute(plan);
    Samples out(time, time + n);
    {
        std::lock_guard lock(plannerMutex);
        fftw_destroy_plan(plan);
    }
    fftw_free(spectrum);
    fftw_free(time);
    normaliseRms(out);
    return out;
}

void filterCircular(Samples& x, const std::function<double(double)>& gain) {
    const std::size_t n = x.size(), bins = n / 2 + 1;
    auto* spectrum = fftw_alloc_complex(bins);
    auto* time = fftw_alloc_real(n);
    fftw_plan forward, backward;
    {
        std::lock_guard lock(plannerMutex);
        forward = fftw_plan_dft_r2c_1d(int(n), time, spectrum, FFTW_ESTIMATE);
        backward = fftw_plan_dft_c2r_1d(int(n), spectrum, time, FFTW_ESTIMATE);
    }
    std::copy(x.begin(), x.end(), time);
    fftw_execute(forward);
    for (std::size_t k = 0; k < bins; ++k) {
        const double g = gain(double(k) * kRate / double(n)) / double(n); // FFTW does not scale
        spectrum[k][0] *= g;
        spectrum[k][1] *= g;
    }
    fftw_execute(backward);
    std::copy(time, time + n, x.begin());
    {
        std::lock_guard lock(plannerMutex);
        fftw_destroy_plan(forward);
        fftw_destroy_plan(backward);
    }
    fftw_free(spectrum);
    fftw_free(time);
}

Samples pinkNoise(Random& random, std::size_t n, double lowHz, double highHz) {
    // Edges fall at 12 dB per octave like a gentle analogue filter, not as a brick wall.
    return shapedNoise(random, n, [=](double hz) {
        if (hz <= 0) return 0.0;
        const double low = std::pow(lowHz / hz, 2.0), high = std::pow(hz / highHz, 2.0);
        return 1.0 / std::sqrt(hz * (1.0 + low * low) * (1.0 + high * high));
    });
}

Samples smoothRandom(Random& random, std::size_t n, double lowHz, double highHz) {
    // At least one component even when the band is narrower than a bin.
    const double bin = kRate / double(n);
    const double low = std::max(lowHz, bin * 0.99);
    const double high = std::max(highHz, low + bin);
    return shapedNoise(random, n, [=](double hz) { return hz >= low && hz <= high ? 1.0 : 0.0; });
}

} // namespace soundkit
