// The bed comparison: long-term 1/3-octave spectra from Welch-averaged power, level-matched by
// removing each spectrum's mean band level, so only the shape counts.
#include "likeness.h"

#include "naturalness.h"
#include "power_spectrum.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kitcheck {

std::vector<double> thirdOctaveSpectrumDb(std::span<const float> x) {
    constexpr std::size_t frame = 8192;
    PowerSpectrum spectrum(frame);
    std::vector<double> power(frame / 2 + 1, 0.0);
    for (std::size_t start = 0; start + frame <= x.size(); start += frame / 2) {
        const auto& frameBins = spectrum(x.subspan(start, frame));
        for (std::size_t k = 0; k < power.size(); ++k)
            power[k] += frameBins[k];
    }
    std::vector<double> levels;
    for (int k = -13; k <= 12; ++k) { // 50 Hz ... 16 kHz (nominal)
        const double centre = 1000.0 * std::pow(2.0, k / 3.0);
        const double low = centre * std::pow(2.0, -1.0 / 6.0);
        const double high = centre * std::pow(2.0, 1.0 / 6.0);
        double energy = 1e-20;
        for (std::size_t b = 0; b < power.size(); ++b) {
            const double hz = double(b) * spectrum.binHz();
            if (hz >= low && hz < high) energy += power[b];
        }
        levels.push_back(10 * std::log10(energy));
    }
    return levels;
}

BedPrint bedPrint(std::span<const float> x) {
    return {thirdOctaveSpectrumDb(x), onsetRate(x), modulationDepthDb(x, 0.1, 2.0)};
}

BedDifference differenceOf(const BedPrint& a, const BedPrint& b) {
    const std::size_t bands = a.thirdOctavesDb.size();
    std::vector<double> difference(bands);
    for (std::size_t i = 0; i < bands; ++i)
        difference[i] = a.thirdOctavesDb[i] - b.thirdOctavesDb[i];
    const double mean = std::accumulate(difference.begin(), difference.end(), 0.0) / double(bands);
    double sum = 0;
    for (double d : difference)
        sum += (d - mean) * (d - mean);
    // Rates below one onset in ten seconds count as that: a bed must patter to be told by it.
    const double fewer = std::max(std::min(a.onsetsPerSecond, b.onsetsPerSecond), 0.1);
    const double more = std::max(std::max(a.onsetsPerSecond, b.onsetsPerSecond), 0.1);
    return {std::sqrt(sum / double(bands)), more / fewer,
            std::fabs(a.slowModulationDb - b.slowModulationDb)};
}

} // namespace kitcheck
