// Wave loading: every variant of WAV file a user may drop in, resampling to the mix rate, the
// clean seam of a resampled loop, and the errors that name the file.
#include "audio/wave_loader.h"
#include "audio_fixtures.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <numbers>
#include <sndfile.h>

namespace sylvane::audio {
namespace {

using testing::TempFolder;
using testing::WaveFormat;
using testing::writeWave;

// A sine of `frequency` Hz at `rate`, amplitude 0.5, the right channel (if any) at -0.25 times it.
std::vector<float> sine(double frequency, int rate, std::int64_t frames, int channels) {
    std::vector<float> samples;
    for (std::int64_t n = 0; n < frames; ++n) {
        const double value = 0.5 * std::sin(2 * std::numbers::pi * frequency * n / rate);
        samples.push_back(static_cast<float>(value));
        if (channels == 2) samples.push_back(static_cast<float>(-0.5 * value));
    }
    return samples;
}

// The largest difference, in full scale, between a loaded buffer and the ideal sine at the mix
// rate over frames [from, to).
double worstError(const SampleBuffer& buffer, double frequency, std::int64_t from,
                  std::int64_t to) {
    const std::vector<float> ideal = sine(frequency, kMixRate, buffer.frames(), buffer.channels);
    double worst = 0;
    for (std::int64_t i = from * buffer.channels; i < to * buffer.channels; ++i)
        worst = std::max(worst, std::abs(buffer.samples[i] / 32768.0 - ideal[i]));
    return worst;
}

TEST(WaveLoader, ReadsEveryFormatAndRateAtTheMixRate) {
    struct Case {
        WaveFormat format;
        double tolerance; // the format's own quantisation plus the resampler's ripple
    };
    for (const Case& c :
         {Case{{SF_FORMAT_PCM_16, 1, 44100}, 1.0 / 32768},
          Case{{SF_FORMAT_PCM_16, 2, 44100}, 1.0 / 32768},
          Case{{SF_FORMAT_PCM_U8, 1, 44100}, 1.0 / 128},
          Case{{SF_FORMAT_PCM_24, 2, 44100}, 1.0 / 32768},
          Case{{SF_FORMAT_FLOAT, 1, 44100}, 1.0 / 32768}, Case{{SF_FORMAT_PCM_16, 1, 22050}, 1e-3},
          Case{{SF_FORMAT_PCM_U8, 2, 11025}, 2.0 / 128}, Case{{SF_FORMAT_PCM_24, 2, 48000}, 1e-3},
          Case{{SF_FORMAT_FLOAT, 2, 96000}, 1e-3}}) {
        TempFolder folder;
        const auto path = folder.path() / "tone.wav";
        const int seconds = 1;
        writeWave(path, c.format,
                  sine(440, c.format.rate, c.format.rate * seconds, c.format.channels));
        const LoadedWave wave = loadWave(path, LoadAs::Once);
        const std::string where = "format " + std::to_string(c.format.subformat) + ", " +
                                  std::to_string(c.format.channels) + " channels, " +
                                  std::to_string(c.format.rate) + " Hz";
        ASSERT_TRUE(wave.buffer) << where << ": " << wave.error;
        EXPECT_EQ(wave.buffer->channels, c.format.channels) << where;
        EXPECT_EQ(wave.buffer->frames(), kMixRate * seconds) << where;
        // Away from the two ends, where a one-shot's filter sees silence beyond the sound.
        EXPECT_LT(worstError(*wave.buffer, 440, 200, kMixRate - 200), c.tolerance) << where;
    }
}

TEST(WaveLoader, AResampledLoopKeepsItsSeamClean) {
    // 100 whole cycles of 1 kHz at 48 kHz: played round and round it is a perfect sine, and after
    // resampling every sample, the first and last included, must still lie on that sine.
    TempFolder folder;
    const auto path = folder.path() / "loop.wav";
    writeWave(path, {SF_FORMAT_FLOAT, 1, 48000}, sine(1000, 48000, 4800, 1));
    const LoadedWave loop = loadWave(path, LoadAs::Loop);
    const LoadedWave once = loadWave(path, LoadAs::Once);
    ASSERT_TRUE(loop.buffer && once.buffer);
    ASSERT_EQ(loop.buffer->frames(), 4410);
    const double seamError = worstError(*loop.buffer, 1000, 0, 4410);
    EXPECT_LT(20 * std::log10(seamError), -80) << "dBFS of error at the seam";
    // The same file loaded as a one-shot carries the filter's edge error: the padding is what
    // removes it.
    EXPECT_GT(worstError(*once.buffer, 1000, 0, 4410), 10 * seamError);
}

TEST(WaveLoader, AFailureNamesTheFileAndTheReason) {
    TempFolder folder;
    const auto notWave = folder.path() / "notes.wav";
    std::ofstream(notWave) << "this is not a wave file";
    const auto empty = folder.path() / "empty.wav";
    writeWave(empty, {SF_FORMAT_PCM_16, 1, 44100}, {});
    const auto surround = folder.path() / "surround.wav";
    writeWave(surround, {SF_FORMAT_PCM_16, 3, 44100}, std::vector<float>(300, 0.1f));
    // Resampling a loop of 64 frames at 1 Hz to the mix rate took gigabytes and minutes.
    const auto oneHertz = folder.path() / "one hertz.wav";
    writeWave(oneHertz, {SF_FORMAT_PCM_U8, 2, 1}, std::vector<float>(128, 0.1f));
    // One frame at 96 kHz resamples to less than a frame: libsoxr crashed on it.
    const auto oneFrame = folder.path() / "one frame.wav";
    writeWave(oneFrame, {SF_FORMAT_PCM_24, 2, 96000}, std::vector<float>(2, 0.1f));
    const auto tooFast = folder.path() / "too fast.wav";
    writeWave(tooFast, {SF_FORMAT_PCM_16, 1, 400000}, std::vector<float>(4000, 0.1f));
    struct Case {
        std::filesystem::path path;
        const char* reason;
    };
    for (const Case& c :
         {Case{folder.path() / "horse1.wav", "No such file"}, Case{notWave, "not recognised"},
          Case{empty, "no sound"}, Case{surround, "3 channels"}, Case{oneHertz, "a rate of 1 Hz"},
          Case{oneFrame, "no sound"}, Case{tooFast, "a rate of 400000 Hz"}}) {
        for (const LoadAs loadAs : {LoadAs::Loop, LoadAs::Once}) {
            const LoadedWave wave = loadWave(c.path, loadAs);
            EXPECT_FALSE(wave.buffer) << c.path;
            EXPECT_EQ(wave.error.rfind(c.path.string() + ": ", 0), 0u) << wave.error;
            EXPECT_NE(wave.error.find(c.reason), std::string::npos) << wave.error;
        }
    }
}

// A 16-bit stereo wave of 3 GB holds four and a half hours; reading it whole took 6 GB of memory
// and seconds.
TEST(WaveLoader, AFileOfHoursIsRefusedWithoutReadingIt) {
    TempFolder folder;
    const auto path = folder.path() / "hours.wav";
    testing::writeSparseWave(path, 3'000'000'000u);
    const LoadedWave wave = loadWave(path, LoadAs::Loop);
    EXPECT_FALSE(wave.buffer);
    EXPECT_EQ(wave.error, path.string() + ": lasts longer than 30 minutes");
}

} // namespace
} // namespace sylvane::audio
