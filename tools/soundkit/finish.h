// The last stage of every sound: DC removal, loudness normalisation (EBU R128 through libebur128),
// a true-peak ceiling of -1 dBTP, TPDF dither to 16 bits and the wave file. Loops are measured by
// integrated loudness, one-shots by their maximum momentary loudness; a mono file is measured as
// dual mono, as a listener hears it from two speakers.
#pragma once

#include "random.h"
#include "signal.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace soundkit {

inline constexpr double kLoopLoudness = -26.0;    // LUFS integrated
inline constexpr double kOneShotLoudness = -22.0; // LUFS maximum momentary
inline constexpr double kTruePeakCeiling = -1.0;  // dBTP

struct Measured {
    double loudness;   // LUFS: integrated for a loop, maximum momentary for a one-shot
    double truePeakDb; // dBTP
};

Measured measure(std::span<const float> x, bool loop);

// Normalises, limits and dithers x; returns the 16-bit samples.
std::vector<std::int16_t> finish(Samples x, bool loop, Random& dither);

void writeWave(const std::filesystem::path& file, std::span<const std::int16_t> samples);

} // namespace soundkit
