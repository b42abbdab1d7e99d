// Loudness matching: whatever level a sound comes at, it leaves at the kit's loudness for its kind
// with its true peak under the ceiling; a sound too peaky for both is limited, not left loud.
#include "audio/sample_buffer.h"
#include "own_sounds/loudness_fit.h"
#include "own_sounds/sound_files.h"

#include <gtest/gtest.h>

namespace sylvane::own_sounds {
namespace {

using namespace testing;

// Sharp clicks every half second over a faint bed: a crest far beyond what the ceiling allows
// at the kit's loudness.
std::vector<float> clicks(double seconds, int channels) {
    std::vector<float> samples = swellingNoise(seconds, audio::kMixRate, channels, 0.001f, 3);
    for (std::size_t frame = 100; frame < samples.size() / channels; frame += audio::kMixRate / 2)
        for (int c = 0; c < channels; ++c)
            samples[frame * channels + c] = 0.95f;
    return samples;
}

struct Case {
    std::string what;
    std::vector<float> samples;
    int channels;
};

TEST(OwnSoundLoudness, EverySoundReachesTheKitsLoudnessUnderTheCeiling) {
    const Case cases[] = {
        {"quiet stereo noise", swellingNoise(5.0, audio::kMixRate, 2, 0.003f, 1), 2},
        {"loud mono noise", swellingNoise(5.0, audio::kMixRate, 1, 0.25f, 2), 1},
        {"a quiet tone", tone(3.0, audio::kMixRate, 1, 1000.0, 0.02f), 1},
        {"clicks", clicks(5.0, 2), 2},
        {"a short blip", tone(0.05, audio::kMixRate, 1, 2000.0, 0.5f), 1},
    };
    for (const Case& sound : cases) {
        for (bool loop : {true, false}) {
            std::vector<float> samples = sound.samples;
            const LoudnessFit fit = fitLoudness(samples, sound.channels, loop);
            ASSERT_TRUE(fit.ok) << sound.what;
            const Loudness after = measureLoudness(samples, sound.channels, loop);
            const double target = loop ? kLoopLoudness : kOneShotLoudness;
            EXPECT_NEAR(after.lufs, target, 0.5) << sound.what << (loop ? " loop" : " once");
            EXPECT_NEAR(fit.after.lufs, after.lufs, 0.5) << sound.what;
            EXPECT_LE(after.truePeakDb, kTruePeakCeiling) << sound.what << (loop ? " loop" : "");
        }
    }
}

TEST(OwnSoundLoudness, MonoIsMeasuredAsDualMono) {
    const std::vector<float> mono = swellingNoise(4.0, audio::kMixRate, 1, 0.1f, 5);
    std::vector<float> stereo;
    for (float sample : mono)
        stereo.insert(stereo.end(), {sample, sample});
    EXPECT_NEAR(measureLoudness(mono, 1, true).lufs, measureLoudness(stereo, 2, true).lufs, 0.01);
}

TEST(OwnSoundLoudness, SilenceHasNoLoudnessToMatch) {
    std::vector<float> silence(audio::kMixRate * 2, 0.0f);
    EXPECT_FALSE(fitLoudness(silence, 1, true).ok);
    EXPECT_FALSE(fitLoudness(silence, 1, false).ok);
}

} // namespace
} // namespace sylvane::own_sounds
