// The figures that tell a natural sound from a synthetic one, measured the way field recordings of
// each kind were measured so the kit can be held to their ranges: the spectral centroid and
// flatness, the onset rate, the kurtosis and crest of the waveform, the spread of 1-second levels,
// the depth of slow modulation in three bands and, for a stereo file, the L/R correlation.
//
// Every figure is taken on the mono sum at 44 100 Hz, over its active part: from the first to the
// last 2048-sample frame (hop 1024) within 40 dB of the 95th-percentile frame level, so a
// one-shot's leading and trailing silence does not count.
#pragma once

#include "wave_file.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace kitcheck {

enum class Feature {
    CentroidHz,      // median over frames of the power-weighted mean frequency, 50 Hz-8 kHz
    Flatness,        // median over frames of geometric / arithmetic mean power, 50 Hz-8 kHz
    OnsetsPerSecond, // rises of >= 6 dB in the 1-8 kHz band over its 0.2 s running median
    Kurtosis,        // excess kurtosis of the 1-8 kHz band signal
    CrestDb,         // peak over RMS
    LevelSpreadDb,   // standard deviation of the levels of consecutive 1-second blocks
    Modulation05To2, // power of the normalised 50 Hz-8 kHz envelope in 0.5-2 Hz, dB
    Modulation2To8,  // ... in 2-8 Hz
    Modulation8To20, // ... in 8-20 Hz
    Width,           // Pearson correlation of left and right over the whole file; NaN for mono
    Modulation01To2, // ... of the normalised envelope in 0.1-2 Hz (the slow swell of a bed), dB
    FloorDb,    // how far the quietest 5 % of 46 ms frames lie below the loudest 5 % (whole file)
    Below200Db, // share of the power below 200 Hz (20 Hz-20 kHz is 0 dB), averaged over frames
    Band200To800Db, // ... 200-800 Hz
    Band800To3kDb,  // ... 0.8-3 kHz
    Band3kTo8kDb,   // ... 3-8 kHz
    Band8kTo16kDb,  // ... 8-16 kHz
};
inline constexpr std::size_t kFeatureCount = 17;

// A feature's column name in printed tables and how many decimals it is printed with.
struct FeatureColumn {
    Feature feature;
    std::string_view name;
    int decimals;
};
std::span<const FeatureColumn> featureColumns();
std::string_view featureName(Feature feature);

struct Naturalness {
    double activeSeconds = 0;
    std::array<double, kFeatureCount> figures{}; // NaN where the file is too short or mono
    double operator[](Feature f) const { return figures[std::size_t(f)]; }
    double& operator[](Feature f) { return figures[std::size_t(f)]; }
};

// Every feature of mono samples at 44 100 Hz (Width is NaN).
Naturalness measureNaturalness(std::span<const float> mono);

// Every feature of a wave file's mono sum (the mean of its first two channels), with its width if
// it is stereo.
Naturalness measureNaturalness(const Wave& wave);

// The pieces, for tests and other checks.
struct SampleRange {
    std::size_t begin, end;
};
SampleRange activePart(std::span<const float> x);

// A 4th-order Butterworth high-pass at lowHz then low-pass at highHz, run forwards and backwards
// (zero phase).
std::vector<float> bandPassedZeroPhase(std::span<const float> x, double lowHz, double highHz);

double lrCorrelation(std::span<const float> left, std::span<const float> right);

// The level (dB) of the quietest 5 % of 2048-sample frames below that of the loudest 5 %: the
// distance from a sound's floor (air, room, its place) to its loud moments.
double floorBelowLoudDb(std::span<const float> x);

// Onsets per second of the 1-8 kHz band of x, as the OnsetsPerSecond feature counts them.
double onsetRate(std::span<const float> x);

// Power (dB) of the normalised 50 Hz-8 kHz envelope of x between lowHz and highHz, as the
// modulation features measure it.
double modulationDepthDb(std::span<const float> x, double lowHz, double highHz);

} // namespace kitcheck
