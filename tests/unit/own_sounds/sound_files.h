// Sound files for the tests of the user's own sounds, written with libsndfile in any format it
// writes (WAV, FLAC, Ogg Vorbis, Opus, MP3, AIFF), and the signals to fill them with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace sylvane::own_sounds::testing {

struct SoundFormat {
    std::string name; // for test output: "MP3 48 kHz stereo"
    int format;       // SF_FORMAT_* major | subtype
    int channels;
    int rate;
};

// Writes interleaved samples (full scale +-1); fails the test when libsndfile cannot.
void writeSound(const std::filesystem::path& path, const SoundFormat& format,
                std::span<const float> samples);

// A sine of `hz` at `level` (full scale 1) in every channel.
std::vector<float> tone(double seconds, int rate, int channels, double hz, float level);
// White noise within +-level whose level swells from `level` to 4 times `level` and back across
// the sound, different in every channel: a texture whose ends do not meet.
std::vector<float> swellingNoise(double seconds, int rate, int channels, float level,
                                 std::uint32_t seed);

// The RMS level in dBFS of interleaved samples.
double rmsDb(std::span<const float> samples);
// How many times a mono signal (or the first channel) rises through zero, per second.
double risingCrossingsPerSecond(std::span<const float> interleaved, int channels, int rate);

// A file no import takes, made in a folder by `make`, which returns the path to import; `problem`
// is a part of the reason the import gives.
struct BadFile {
    std::string what;
    std::function<std::filesystem::path(const std::filesystem::path& folder)> make;
    std::string problem;
};

// Not a sound, empty, cut short, 30 minutes long, missing, a folder, behind a path that cannot
// be read, with four channels, silent.
std::vector<BadFile> badFiles();

} // namespace sylvane::own_sounds::testing
