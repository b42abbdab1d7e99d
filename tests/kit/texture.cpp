// Transient rate and octave flatness. The transient detector high-passes the whole file in the
// frequency domain (the file is a loop, so the circular filter is exact) and follows the level in
// 5 ms steps against a running median, so a steady bed never counts however loud it is.
#include "texture.h"

#include "measures.h"
#include "power_spectrum.h"

#include <algorithm>
#include <cmath>
#include <fftw3.h>

namespace kitcheck {
namespace {

std::vector<double> highPassed(std::span<const float> x, double cutoffHz) {
    const auto cutoffBin = std::size_t(cutoffHz * double(x.size()) / kRate);
    return circularFilter(x, [cutoffBin](fftw_complex* bins, std::size_t count) {
        for (std::size_t k = 0; k <= cutoffBin && k < count; ++k)
            bins[k][0] = bins[k][1] = 0;
    });
}

} // namespace

double transientRate(std::span<const float> x) {
    constexpr std::size_t step = 220;    // 5 ms
    constexpr std::size_t halfSpan = 50; // steps either side: a 0.5 s running median
    const std::vector<double> high = highPassed(x, 1000);
    std::vector<double> levelDb;
    for (std::size_t start = 0; start + step <= high.size(); start += step) {
        double sum = 0;
        for (std::size_t i = start; i < start + step; ++i)
            sum += high[i] * high[i];
        levelDb.push_back(10 * std::log10(sum / step + 1e-20));
    }
    const std::size_t count = levelDb.size();
    if (count < 2 * halfSpan + 1) return 0;
    std::vector<double> window;
    int onsets = 0;
    bool above = false;
    for (std::size_t i = 0; i < count; ++i) {
        window.clear();
        for (std::size_t j = i + count - halfSpan; j <= i + count + halfSpan; ++j)
            window.push_back(levelDb[j % count]); // the loop wraps
        std::nth_element(window.begin(), window.begin() + long(halfSpan), window.end());
        const bool now = levelDb[i] > window[halfSpan] + 12.0;
        if (now && !above) ++onsets;
        above = now;
    }
    return onsets / (double(x.size()) / kRate);
}

std::vector<double> octaveFlatness(std::span<const float> x) {
    constexpr std::size_t frame = 8192;
    PowerSpectrum spectrum(frame);
    std::vector<double> frameRms;
    for (std::size_t start = 0; start + frame <= x.size(); start += frame) {
        double sum = 0;
        for (float v : x.subspan(start, frame))
            sum += double(v) * v;
        frameRms.push_back(std::sqrt(sum / frame));
    }
    const double gate = *std::max_element(frameRms.begin(), frameRms.end()) * 0.01;
    std::vector<double> total(9, 0.0), energy(9, 0.0);
    int used = 0;
    for (std::size_t f = 0; f < frameRms.size(); ++f) {
        if (frameRms[f] < gate) continue;
        const auto& power = spectrum(x.subspan(f * frame, frame));
        for (int octave = 0; octave < 9; ++octave) {
            const double centre = 62.5 * std::pow(2.0, octave);
            const auto low = std::size_t(centre / std::sqrt(2.0) / spectrum.binHz());
            const auto high =
                std::min(std::size_t(centre * std::sqrt(2.0) / spectrum.binHz()), power.size());
            double logSum = 0, sum = 0;
            for (std::size_t k = low; k < high; ++k) {
                logSum += std::log(power[k] + 1e-30);
                sum += power[k];
            }
            const double bins = double(high - low);
            total[std::size_t(octave)] += std::exp(logSum / bins) / (sum / bins + 1e-30);
            energy[std::size_t(octave)] += sum;
        }
        ++used;
    }
    // An octave the sound hardly reaches holds only the dither's noise: it says nothing.
    const double loudest = *std::max_element(energy.begin(), energy.end());
    std::vector<double> heard;
    for (std::size_t octave = 0; octave < total.size(); ++octave)
        if (energy[octave] > loudest * 1e-3) heard.push_back(total[octave] / std::max(used, 1));
    return heard;
}

double medianFlatness(std::span<const float> x) {
    std::vector<double> octaves = octaveFlatness(x);
    std::nth_element(octaves.begin(), octaves.begin() + long(octaves.size() / 2), octaves.end());
    return octaves[octaves.size() / 2];
}

} // namespace kitcheck
