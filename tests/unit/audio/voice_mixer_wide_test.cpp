// Wide beds on rendered samples: a mono loop heard with a second read further on in its right
// channel, sample-exact across both reads' seams and through stop and resume; the shares worked
// out from the loop, which land the channels' correlation in the range of real stereo ambience at
// the loop's own level; and what stays as it was (stereo buffers, mono one-shots and their pan).
#include "audio/voice_mixer.h"
#include "audio/wide_read.h"
#include "audio_fixtures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace sylvane::audio {
namespace {

using testing::channelOf;
using testing::codeOf;
using testing::correlation;
using testing::levelDifferenceDb;
using testing::noiseBuffer;
using testing::positionCoded;

std::vector<float> render(VoiceMixer& mixer, std::size_t frames) {
    std::vector<float> out(2 * frames);
    mixer.render(std::span<float>(out));
    return out;
}

// --- The two reads --------------------------------------------------------------------------

constexpr std::int64_t kLoopFrames = 1000;
constexpr WideRead kWide{300, 0.6f, 0.8f};

// Checks a stretch of a wide position-coded loop heard from `from` on at a gain going from
// `gainFrom` to `gainTo` over `frames` (a ramp when they differ).
void expectWide(const std::vector<float>& out, std::int64_t from, double gainFrom, double gainTo,
                const std::string& where) {
    const std::vector<float> left = channelOf(out, 0);
    const std::vector<float> right = channelOf(out, 1);
    const double tolerance = gainFrom == gainTo ? 1e-6 : 1e-4;
    for (std::size_t k = 0; k < left.size(); ++k) {
        const double gain = gainFrom + (gainTo - gainFrom) * double(k) / double(left.size());
        const std::int64_t now = (from + std::int64_t(k)) % kLoopFrames;
        const std::int64_t ahead = (now + kWide.aheadFrames) % kLoopFrames;
        const double expectedLeft = gain * codeOf(now) / 32768.0;
        const double expectedRight =
            gain * (kWide.common * codeOf(now) + kWide.ahead * codeOf(ahead)) / 32768.0;
        ASSERT_NEAR(left[k], expectedLeft, tolerance) << where << ", frame " << k;
        ASSERT_NEAR(right[k], expectedRight, tolerance) << where << ", frame " << k;
    }
}

TEST(VoiceMixerWide, TheSecondReadWrapsSampleAccuratelyAndStopAndResumeKeepThePlace) {
    const SampleBuffer loop = positionCoded(kLoopFrames);
    VoiceMixer mixer;
    mixer.attach(5, &loop, kWide);
    mixer.playLooping(5);
    // 2500 frames: the second read wraps at 700 and 1700, the first at 1000 and 2000.
    expectWide(render(mixer, 2500), 0, 1.0, 1.0, "playing");
    mixer.stop(5);
    expectWide(render(mixer, VoiceMixer::kRampFrames), 500, 1.0, 0.0, "fading out");
    render(mixer, 400);
    EXPECT_EQ(mixer.position(5), 756);
    mixer.playLooping(5);
    expectWide(render(mixer, VoiceMixer::kRampFrames), 756, 0.0, 1.0, "fading in");
    expectWide(render(mixer, 1200), 1012, 1.0, 1.0, "resumed");
}

TEST(VoiceMixerWide, AWideReadIsIgnoredWhereItCannotApply) {
    struct Case {
        const char* name;
        SampleBuffer buffer;
    };
    const std::vector<Case> cases{{"a stereo buffer", positionCoded(kLoopFrames, 2)},
                                  {"a buffer no longer than the distance", positionCoded(300)}};
    for (const Case& c : cases) {
        VoiceMixer mixer;
        mixer.attach(0, &c.buffer, kWide);
        mixer.playLooping(0);
        const std::vector<float> out = render(mixer, 700);
        for (std::size_t k = 0; k < 700; ++k) {
            const double expected = codeOf(std::int64_t(k) % c.buffer.frames()) / 32768.0;
            ASSERT_EQ(out[2 * k], float(expected)) << c.name << ", frame " << k;
            ASSERT_EQ(out[2 * k + 1], float(c.buffer.channels == 2 ? -expected : expected))
                << c.name << ", frame " << k;
        }
    }
}

// --- The shares, on the rendered output of one whole loop -----------------------------------

constexpr std::int64_t kTextureFrames = 20 * kMixRate;

// Textures a bed may hold: white noise; dark noise (one-pole low-passed, like a far roar); a
// chorus of 4.5 kHz chirps every 0.7 s over quiet noise, whose carrier keeps its phase across
// the distance between the reads; and noise over a 100 Hz hum of the same power, which is in
// step with itself at the distance, so the two reads are alike by half.
SampleBuffer texture(int kind) {
    SampleBuffer buffer = noiseBuffer(kTextureFrames, 7 + kind, 0.3f);
    double low = 0;
    for (std::int64_t t = 0; t < kTextureFrames; ++t) {
        const double seconds = double(t) / kMixRate;
        double x = buffer.samples[t];
        if (kind == 1) x = low += 0.02 * (x - low);
        if (kind == 2) {
            const bool chirping = std::fmod(seconds, 0.7) < 0.12;
            x = 0.1 * x + (chirping ? 8000 * std::sin(2 * std::numbers::pi * 4500 * seconds) : 0);
        }
        if (kind == 3) x += 8000 * std::sin(2 * std::numbers::pi * 100 * seconds);
        buffer.samples[t] = static_cast<std::int16_t>(std::lrint(x));
    }
    return buffer;
}

TEST(VoiceMixerWide, ABedIsHeardWideAtItsOwnLevel) {
    const char* names[] = {"white noise", "dark noise", "chirps", "noise over a hum"};
    for (int kind = 0; kind < 4; ++kind) {
        const SampleBuffer loop = texture(kind);
        const WideRead wide = wideReadOf(loop);
        VoiceMixer mixer;
        mixer.attach(0, &loop, wide);
        mixer.playLooping(0);
        const std::vector<float> out = render(mixer, kTextureFrames);
        const std::vector<float> left = channelOf(out, 0);
        const std::vector<float> right = channelOf(out, 1);
        const double width = correlation(left, right);
        EXPECT_TRUE(wide.wide()) << names[kind];
        EXPECT_GE(width, 0.3) << names[kind];
        EXPECT_LE(width, 0.9) << names[kind];
        EXPECT_NEAR(width, kBedCorrelation, 0.01) << names[kind];
        EXPECT_NEAR(levelDifferenceDb(left, right), 0.0, 0.01) << names[kind] << ": equal power";
        for (std::int64_t t = 0; t < kTextureFrames; t += 997)
            ASSERT_EQ(left[t], loop.samples[t] / 32768.0f)
                << names[kind] << ": the left is the loop";
    }
}

TEST(VoiceMixerWide, ALoopWithNothingToWidenStaysAsItIs) {
    EXPECT_FALSE(wideReadOf(testing::constant(kTextureFrames, 8000)).wide()) << "a steady level";
    EXPECT_FALSE(wideReadOf(testing::constant(kTextureFrames, 0)).wide()) << "silence";
    EXPECT_FALSE(wideReadOf(positionCoded(1000, 2)).wide()) << "a stereo loop";
    SampleBuffer opposed = noiseBuffer(1000, 4, 0.5f);
    for (std::size_t t = 0; t < 1000; ++t)
        opposed.samples.push_back(static_cast<std::int16_t>(-opposed.samples[t]));
    EXPECT_FALSE(wideReadOf(opposed).wide()) << "its own negative half a loop on";
    const WideRead shortLoop = wideReadOf(noiseBuffer(1000, 3, 0.5f));
    EXPECT_EQ(shortLoop.aheadFrames, 500) << "half a loop shorter than twice the distance";
}

} // namespace
} // namespace sylvane::audio
