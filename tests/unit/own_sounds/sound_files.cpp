/*
 * Makes the sound files and signals that the own-sound tests import and measure. writeSound hands
 * interleaved floats to libsndfile in the container, channel count and rate of a SoundFormat, and
 * tone and swellingNoise produce such interleaved samples. rmsDb and risingCrossingsPerSecond
 * measure what a decode returns, so the tests can check level and pitch. badFiles pairs each
 * unusable input with a lambda that builds it inside a given folder, and a fragment that the
 * import's reason must contain.
 */
#include "own_sounds/sound_files.h"

#include "audio/audio_fixtures.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sndfile.h>

namespace sylvane::own_sounds::testing {

// The ASSERT_NE below returns from this helper only, so the calling test carries on after a failed
// open and fails again on its own checks.
void writeSound(const std::filesystem::path& path, const SoundFormat& format,
                std::span<const float> samples) {
    SF_INFO info{};
    info.samplerate = format.rate;
    info.channels = format.channels;
    info.format = format.format;
    // libsndfile takes the rate, channels and format from info when writing; sf_strerror(nullptr)
    // gives the error of the last failed open.
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << format.name << ": " << sf_strerror(nullptr);
    // Samples that do not fill a whole frame are dropped; for example, 192000 stereo samples make
    // 96000 frames.
    const sf_count_t frames = static_cast<sf_count_t>(samples.size()) / format.channels;
    EXPECT_EQ(sf_writef_float(file, samples.data(), frames), frames) << format.name;
    EXPECT_EQ(sf_close(file), 0) << format.name;
}

// Every channel of a frame gets the same value; tone(2.0, 48000, 2, 440.0, 0.3f) gives 96000
// frames of RMS 0.3/√2, about -13.5 dBFS.
std::vector<float> tone(double seconds, int rate, int channels, double hz, float level) {
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<float> samples;
    samples.reserve(frames * channels);
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples.push_back(level * static_cast<float>(std::sin(2 * M_PI * hz * i / rate)));
    return samples;
}

std::vector<float> swellingNoise(double seconds, int rate, int channels, float level,
                                 std::uint32_t seed) {
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<float> samples;
    samples.reserve(frames * channels);
    // The same seed always gives the same samples; the seed is spread by a multiplication before
    // the linear congruential steps below.
    std::uint32_t state = seed * 2654435761u + 1;
    for (std::size_t i = 0; i < frames; ++i) {
        // Rises over the first four fifths, falls quickly over the last: the ends differ.
        const double t = static_cast<double>(i) / frames;
        // The swell is 1 at the start, 2.5 at t = 0.4 and 4 at t = 0.8, then 3.25 at t = 0.9,
        // falling towards 2.5 at the end.
        const double swell = t < 0.8 ? 1.0 + 3.0 * t / 0.8 : 4.0 - 1.5 * (t - 0.8) / 0.2;
        for (int c = 0; c < channels; ++c) {
            // The generator steps once per sample, not once per frame, so the channels of a frame
            // get different values.
            state = state * 1664525u + 1013904223u;
            // The top 24 bits of the state over 2^24 give [0, 1), which is then stretched to [-1,
            // 1).
            const double uniform = static_cast<double>(state >> 8) / (1 << 24) * 2.0 - 1.0;
            samples.push_back(static_cast<float>(level * swell * uniform));
        }
    }
    return samples;
}

double rmsDb(std::span<const float> samples) {
    double sum = 0.0;
    for (float sample : samples)
        sum += static_cast<double>(sample) * sample;
    // The max keeps an empty span from dividing by zero; its sum of 0 then gives minus infinity.
    return 10.0 * std::log10(sum / std::max<std::size_t>(samples.size(), 1));
}

// Only the first sample of each frame is read. A 2 s, 440 Hz tone rises through zero about 880
// times, and 880 × rate / frames gives 440.
double risingCrossingsPerSecond(std::span<const float> interleaved, int channels, int rate) {
    const std::size_t frames = interleaved.size() / channels;
    int crossings = 0;
    for (std::size_t i = 1; i < frames; ++i)
        if (interleaved[(i - 1) * channels] < 0.0f && interleaved[i * channels] >= 0.0f)
            ++crossings;
    return crossings * static_cast<double>(rate) / frames;
}

// A file whose header announces more than its data holds: libsndfile reads what is there.
namespace {

const SoundFormat kWav48Stereo{"WAV 48 kHz stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 48000};

// libsndfile's header still announces a full second, but halving the file leaves only about half
// the data behind it.
void writeTruncated(const std::filesystem::path& path) {
    writeSound(path, kWav48Stereo, tone(1.0, 48000, 2, 440.0, 0.3f));
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

} // namespace

// Each problem string is a fragment that the import test looks for with find in the reason the
// import gives.
std::vector<BadFile> badFiles() {
    return {
        {"not a sound",
         [](const auto& folder) {
             writeText(folder / "notes.wav", "These are my notes, not a recording.\n");
             return folder / "notes.wav";
         },
         "not a sound file"},
        {"empty",
         [](const auto& folder) {
             writeText(folder / "empty.flac", "");
             return folder / "empty.flac";
         },
         "empty"},
        {"truncated",
         [](const auto& folder) {
             writeTruncated(folder / "cut.wav");
             return folder / "cut.wav";
         },
         "cut short"},
        {"thirty minutes",
         [](const auto& folder) {
             // 30 minutes of 16-bit stereo at 44.1 kHz, sparse on the disk.
             audio::testing::writeSparseWave(folder / "long.wav", 44 + 30u * 60 * 44100 * 4);
             // The size passed above is 44 bytes of header plus 1800 s × 44100 frames × 4 bytes
             // per 16-bit stereo frame, 317,520,044 bytes in all: exactly 30 minutes.
             return folder / "long.wav";
         },
         "30 minutes or more"},
        {"missing", [](const auto& folder) { return folder / "gone.wav"; }, "cannot be reached"},
        {"a folder",
         [](const auto& folder) {
             // A folder whose name ends in .wav: the name alone does not make it a file.
             std::filesystem::create_directory(folder / "sounds.wav");
             return folder / "sounds.wav";
         },
         "not a file"},
        {"in a folder that cannot be read",
         [](const auto& folder) {
             writeText(folder / "plain", "a file, not a folder");
             // "plain" is an ordinary file, so a path that goes through it as if it were a folder
             // cannot be reached.
             return folder / "plain" / "rain.wav";
         },
         "cannot be reached"},
        {"four channels",
         [](const auto& folder) {
             // 4410 frames of a steady 0.1 in 4 channels: a tenth of a second and not silent, so
             // the channel count is the only thing to refuse.
             writeSound(folder / "quad.wav", {"quad", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 4, 44100},
                        std::vector<float>(4 * 4410, 0.1f));
             return folder / "quad.wav";
         },
         "4 channels"},
        {"silent",
         [](const auto& folder) {
             // One second of zeros in stereo: a readable file whose only fault is silence.
             writeSound(folder / "hush.wav", kWav48Stereo, std::vector<float>(2 * 48000, 0.0f));
             return folder / "hush.wav";
         },
         "silent"},
    };
}

} // namespace sylvane::own_sounds::testing
