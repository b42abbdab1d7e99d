// The measures of the kit checks: EBU R128 loudness and true peak (libebur128), the median
// spectral centroid, the seam test and the repetition test for loops, and spectral peaks for tonal
// sounds. All take mono samples at 44 100 Hz.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace kitcheck {

inline constexpr double kRate = 44100.0;

struct Loudness {
    double lufs;       // integrated for a loop, maximum momentary for a one-shot
    double truePeakDb; // dBTP
    double rangeLu;    // loudness range (loops only, else 0)
};

// Share (0-1) of the 400 ms blocks, stepped by 100 ms, whose momentary loudness lies within
// `withinLu` of the loudest block's: a bed sounds all the time, not in one burst.
double soundingShare(std::span<const float> x, double withinLu = 30.0);

// How far the short-term loudness of a loop (3 s windows every 100 ms, round the wrap point too)
// swings: its 90th less its 10th percentile, in LU.
double shortTermSwingLu(std::span<const float> x);

// Mono counts as dual mono; a one-shot shorter than 0.5 s is padded with silence.
Loudness measureLoudness(std::span<const float> x, bool loop);

// Median over 2048-sample frames (within 40 dB of the loudest frame) of the magnitude-weighted
// spectral centroid.
double medianCentroidHz(std::span<const float> x);

struct SeamFigure {
    std::string measure; // "sample jump", "RMS step", "band step"
    double seam;         // the figure at the wrap point
    double percentile;   // share of the random cut points whose figure is below the seam's, 0-100
};

// The wrap point against 300 random cut points (fixed seed) on the three measures.
std::vector<SeamFigure> seamTest(std::span<const float> x);

struct Repetition {
    double peak;       // largest |normalised circular autocorrelation| at lags >= minLag
    double lagSeconds; // where it is
};

Repetition repetitionTest(std::span<const float> x, double minLagSeconds = 0.5);

// Averaged magnitude spectrum (dB) with 65536-point Hann frames; bin k is k * rate / 65536 Hz.
std::vector<double> longTermSpectrumDb(std::span<const float> x);
inline constexpr double kSpectrumBinHz = kRate / 65536.0;

// How far the highest bin within +-1 % of hz stands above the median level within +-20 %, in dB.
double partialProminenceDb(std::span<const double> spectrumDb, double hz);

// Frequency of the strongest bin between 50 Hz and 10 kHz.
double strongestPeakHz(std::span<const double> spectrumDb);

} // namespace kitcheck
