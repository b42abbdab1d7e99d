// Small fixtures for the audio tests: the tests' temporary folder under its old name, wave files
// written with libsndfile, sample buffers whose every sample tells the position it was taken from,
// so a rendered block shows exactly which frames of the buffer a voice played and at what gain,
// deterministic noise, and the correlation and level difference of two channels.
#pragma once

#include "audio/sample_buffer.h"
#include "support/temporary_folder.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sylvane::audio::testing {

using TempFolder = ::sylvane::testing::TemporaryFolder;

struct WaveFormat {
    int subformat; // SF_FORMAT_PCM_16 and the like
    int channels;
    int rate;
};

// Writes interleaved samples (full scale ±1.0) as a WAV file; fails the test when it cannot.
void writeWave(const std::filesystem::path& path, WaveFormat format,
               std::span<const float> samples);

// A 16-bit stereo 44 100 Hz WAV file of the given size whose data is never written: the file is
// sparse on the disk, its sound silence.
void writeSparseWave(const std::filesystem::path& path, std::uint32_t fileBytes);

// The value every frame of a position-coded buffer holds at position p, in int16 units: never 0,
// distinct for p < 2048 and below the soft clip's knee.
inline int codeOf(std::int64_t position) {
    return static_cast<int>(position % 2048) * 8 + 8;
}
SampleBuffer positionCoded(std::int64_t frames, int channels = 1);
// A buffer that holds the same value everywhere.
SampleBuffer constant(std::int64_t frames, std::int16_t value);

// Every file of the catalogue in folder, leaving out the one named by leaveOut (a literal such as
// "\horse1.wav"): mono, 16-bit, 44 100 Hz, 0.1 s each, holding 0.25 of full scale throughout.
inline constexpr float kCatalogueLevel = 0.25f;
void writeCatalogue(const std::filesystem::path& folder, std::string_view leaveOut = {});

// One channel (0 left, 1 right) of interleaved stereo.
std::vector<float> channelOf(const std::vector<float>& stereo, int channel);

// Deterministic white noise, uniform within ±level (full scale 1), different for every seed.
std::vector<float> noise(std::int64_t frames, std::uint32_t seed, float level);
// The same as a mono buffer.
SampleBuffer noiseBuffer(std::int64_t frames, std::uint32_t seed, float level);

// Pearson correlation of two equally long signals (NaN when one of them is constant), and the
// level of the second over the first in dB of their RMS.
double correlation(const std::vector<float>& a, const std::vector<float>& b);
double levelDifferenceDb(const std::vector<float>& reference, const std::vector<float>& other);

} // namespace sylvane::audio::testing
