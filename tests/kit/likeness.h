// How far apart two beds sound. A listener who switches from one bed to another should hear a
// different place: their long-term spectra differ (the rms difference of their level-matched
// 1/3-octave spectra, 50 Hz-16 kHz), or, where two places share a spectrum by nature, the one
// clicks or patters at least twice as often as the other, or swells far more slowly and deeply
// (the depth of its 0.1-2 Hz modulation).
#pragma once

#include <span>
#include <vector>

namespace kitcheck {

struct BedPrint {
    std::vector<double> thirdOctavesDb; // 50 Hz-16 kHz, each band's share of their total power
    double onsetsPerSecond;
    double slowModulationDb; // 0.1-2 Hz
};

BedPrint bedPrint(std::span<const float> x);

struct BedDifference {
    double spectrumDb;   // rms over the bands of the level-matched difference
    double onsetRatio;   // the larger onset rate over the smaller (>= 1)
    double modulationDb; // |difference| of the slow modulation depths

    // Apart by 4 dB of spectrum, a factor of two in onsets or 6 dB of slow modulation.
    bool apart() const { return spectrumDb >= 4.0 || onsetRatio >= 2.0 || modulationDb >= 6.0; }
};

BedDifference differenceOf(const BedPrint& a, const BedPrint& b);

// The 1/3-octave band levels (dB) of x's long-term power from 50 Hz to 16 kHz (centres 50 Hz to
// 16 kHz, 26 bands), taken from 8192-sample Hann frames.
std::vector<double> thirdOctaveSpectrumDb(std::span<const float> x);

} // namespace kitcheck
