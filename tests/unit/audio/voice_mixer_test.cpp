// The voice mixer on rendered samples: play, stop and resume semantics, gains and pans in
// hundredths of a decibel, gain ramps, independent voices on one buffer, soft clipping, the tap.
#include "audio/voice_mixer.h"
#include "audio_fixtures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sylvane::audio {
namespace {

using testing::channelOf;
using testing::codeOf;
using testing::constant;
using testing::positionCoded;

// Allocates two floats per frame, because the mixer renders interleaved left and right samples,
// and returns one block of exactly `frames` frames.
std::vector<float> render(VoiceMixer& mixer, std::size_t frames) {
    std::vector<float> out(2 * frames);
    mixer.render(std::span<float>(out));
    return out;
}

// Turns an amplitude ratio into decibels, so a ratio of 0.5 gives about -6.02 dB; a ratio of zero
// gives minus infinity.
double decibels(double ratio) {
    return 20.0 * std::log10(ratio);
}

// --- Play, stop and resume -------------------------------------------------------------------

enum class Do { PlayLooping, PlayOnce, Stop, Render, ExpectState };
// What a rendered stretch must sound like: the buffer from a position on (wrapping round the
// buffer), at full gain, fading in or out over one ramp, or nothing at all; Unchecked for a
// stretch whose shape another test covers.
enum class Heard { Steady, FadeIn, FadeOut, Silence, Unchecked };

// One field set serves every action: Render reads frames, heard and from, ExpectState reads frames
// as a flag and from as the expected position, and the play and stop actions read none of them.
struct Step {
    Do action;
    int frames = 0; // Render: how many; ExpectState: 1 = playing, 0 = not
    Heard heard = Heard::Steady;
    std::int64_t from = 0; // Render: the buffer position heard first; ExpectState: position
};

struct Scenario {
    const char* name;
    std::int64_t bufferFrames;
    std::vector<Step> steps;
};

// A linear ramp over kRampFrames frames: FadeIn is silent at frame 0 and FadeOut starts at full
// gain. Steady and Unchecked fall through to unity gain.
double gainAt(Heard heard, int frame) {
    const double ramp = static_cast<double>(frame) / VoiceMixer::kRampFrames;
    switch (heard) {
    case Heard::FadeIn:
        return ramp;
    case Heard::FadeOut:
        return 1.0 - ramp;
    case Heard::Silence:
        return 0.0;
    case Heard::Steady:
    case Heard::Unchecked:
        break;
    }
    return 1.0;
}

// Each frame should be the gain times the position code of (from + k) wrapped by the buffer
// length, scaled by 32768. A mono buffer is expected equal in both channels, and a two-channel one
// with its right channel negated.
void expectHeard(const std::vector<float>& out, const Step& step, std::int64_t bufferFrames,
                 int channels, const std::string& where) {
    if (step.heard == Heard::Unchecked) return;
    const std::vector<float> left = channelOf(out, 0);
    const std::vector<float> right = channelOf(out, 1);
    // Steady and silent stretches must match exactly; only the ramps get slack for the rounding of
    // the gain steps.
    const double tolerance = step.heard == Heard::Steady || step.heard == Heard::Silence ? 0 : 1e-4;
    for (int k = 0; k < step.frames; ++k) {
        const double expected =
            gainAt(step.heard, k) * codeOf((step.from + k) % bufferFrames) / 32768.0;
        ASSERT_NEAR(left[k], expected, tolerance) << where << ", frame " << k;
        ASSERT_NEAR(right[k], channels == 2 ? -expected : expected, tolerance)
            << where << ", frame " << k;
    }
}

// Positions in the expectations follow from counting rendered frames. In the first scenario, 700
// steady frames plus a 256-frame fade-out leave the voice at 956, and the 500 silent frames do not
// move it. The fade-in from 956 reaches 1212, which wraps to 212, and 1244 more frames end at
// 1456, which wraps to 456.
TEST(VoiceMixerPlay, FollowsThePlayStopAndResumeRules) {
    using enum Do;
    using enum Heard;
    const std::vector<Scenario> scenarios{
        {"a stopped loop resumes where it stopped",
         1000,
         {{PlayLooping},
          {Render, 700, Steady, 0},
          {Stop},
          {Render, 256, FadeOut, 700},
          {Render, 500, Silence},
          {ExpectState, 0, Steady, 956},
          {PlayLooping},
          {Render, 256, FadeIn, 956},
          {Render, 1244, Steady, 212},
          {ExpectState, 1, Steady, 456}}},
        {"a one-shot at its end starts again from zero",
         500,
         {{PlayOnce},
          {Render, 500, Steady, 0},
          {Render, 300, Silence},
          {ExpectState, 0, Steady, 500},
          {PlayOnce},
          {Render, 500, Steady, 0},
          {Render, 10, Silence}}},
        {"a stopped one-shot resumes where it stopped",
         1000,
         {{PlayOnce},
          {Render, 100, Steady, 0},
          {Stop},
          {Render, 256, FadeOut, 100},
          {Render, 50, Silence},
          {PlayOnce},
          {Render, 256, FadeIn, 356},
          {Render, 388, Steady, 612},
          {Render, 20, Silence}}},
        {"play looping on a sounding loop neither restarts nor doubles",
         1000,
         {{PlayLooping}, {Render, 300, Steady, 0}, {PlayLooping}, {Render, 900, Steady, 300}}},
        {"play once on a sounding loop goes on and ends at the end",
         1000,
         {{PlayLooping},
          {Render, 300, Steady, 0},
          {PlayOnce},
          {Render, 700, Steady, 300},
          {Render, 100, Silence},
          {ExpectState, 0, Steady, 1000}}},
        {"play once on a sounding one-shot neither restarts nor doubles",
         1000,
         {{PlayOnce},
          {Render, 300, Steady, 0},
          {PlayOnce},
          {Render, 700, Steady, 300},
          {Render, 5, Silence}}},
        {"play once twice before a block on a one-shot at its end starts it once from zero",
         500,
         {{PlayOnce},
          {Render, 600, Unchecked},
          {PlayOnce},
          {PlayOnce},
          {Render, 500, Steady, 0},
          {Render, 10, Silence},
          {ExpectState, 0, Steady, 500}}},
        {"stop then play before a block on a sounding loop goes on unbroken",
         1000,
         {{PlayLooping},
          {Render, 300, Steady, 0},
          {Stop},
          {PlayLooping},
          {Render, 900, Steady, 300},
          {ExpectState, 1, Steady, 200}}},
        {"play, stop and play once before a block on a one-shot at its end starts it from zero",
         500,
         {{PlayOnce},
          {Render, 500, Unchecked},
          {PlayOnce},
          {Stop},
          {PlayOnce},
          {Render, 500, Steady, 0},
          {ExpectState, 0, Steady, 500}}},
        {"play during the fade-out of a stop goes on from where it is",
         1000,
         {{PlayLooping},
          {Render, 100, Steady, 0},
          {Stop},
          {Render, 128, FadeOut, 100},
          {PlayLooping},
          {Render, 256, Unchecked},
          {Render, 300, Steady, 484},
          {ExpectState, 1, Steady, 784}}},
    };
    // Every scenario runs on a mono and on a stereo buffer, so that both read paths keep the same
    // play rules.
    for (int channels : {1, 2}) {
        for (const Scenario& scenario : scenarios) {
            // The mixer holds only a pointer to this buffer. Declaring the buffer first means it
            // is destroyed after the mixer.
            const SampleBuffer buffer = positionCoded(scenario.bufferFrames, channels);
            VoiceMixer mixer;
            // Any valid index would do; a voice away from zero is used here.
            const int voice = 12;
            mixer.attach(voice, &buffer);
            for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
                const Step& step = scenario.steps[i];
                const std::string where = std::string(scenario.name) + " (" +
                                          std::to_string(channels) + " channels), step " +
                                          std::to_string(i);
                switch (step.action) {
                case PlayLooping:
                    mixer.playLooping(voice);
                    break;
                case PlayOnce:
                    mixer.playOnce(voice);
                    break;
                case Stop:
                    mixer.stop(voice);
                    break;
                case Render:
                    expectHeard(render(mixer, step.frames), step, scenario.bufferFrames, channels,
                                where);
                    break;
                case ExpectState:
                    EXPECT_EQ(mixer.isPlaying(voice), step.frames == 1) << where;
                    EXPECT_EQ(mixer.position(voice), step.from) << where;
                    break;
                }
                // An ASSERT inside expectHeard only leaves that helper, so this ends the whole
                // test at the first fatal failure rather than piling up failures from later steps.
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }
}

// Playing a voice with no buffer attached must leave it not playing and the block all zeros.
TEST(VoiceMixerPlay, AVoiceWithoutABufferStaysSilent) {
    VoiceMixer mixer;
    mixer.playLooping(3);
    const auto out = render(mixer, 256);
    EXPECT_FALSE(mixer.isPlaying(3));
    for (float sample : out)
        ASSERT_EQ(sample, 0.0f);
    // playLooping returns a bool, and an index one past the last voice must report false.
    EXPECT_FALSE(mixer.playLooping(VoiceMixer::kVoiceCount)) << "a voice that does not exist";
}

// --- Gains ----------------------------------------------------------------------------------

TEST(VoiceMixerGains, VolumeAndPanInHundredthsOfADecibel) {
    struct Case {
        int volume;
        int pan;
        double leftDb;
        double rightDb;
    };
    // 16384 is half of full scale, so the rendered level divided by 0.5 gives the applied gain
    // directly.
    const SampleBuffer half = constant(4096, 16384); // 0.5 of full scale
    // Volume and pan are both in hundredths of a decibel. A negative pan lowers the right channel
    // and a positive pan lowers the left, and the pan cut adds to the volume: -250 with -10000
    // gives -2.5 dB left and -102.5 dB right.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{-3000, 0, -30, -30}, Case{0, -3000, 0, -30},
                          Case{0, 1999, -19.99, 0}, Case{-1000, 1000, -20, -10},
                          Case{-250, -10000, -2.5, -102.5}, Case{0, 10000, -100, 0}}) {
        VoiceMixer mixer;
        mixer.attach(0, &half);
        mixer.setVolume(0, volumeGain(c.volume));
        mixer.setPan(0, panGains(c.pan));
        mixer.playLooping(0);
        const auto out = render(mixer, 64);
        const std::string where =
            "volume " + std::to_string(c.volume) + ", pan " + std::to_string(c.pan);
        // Indices 126 and 127 are the left and right samples of frame 63, the last one in the
        // 64-frame block.
        EXPECT_NEAR(decibels(out[126] / 0.5), c.leftDb, 0.001) << where;
        EXPECT_NEAR(decibels(out[127] / 0.5), c.rightDb, 0.001) << where;
    }
}

// The 100 frames rendered first bring the voice to a steady full gain, so the volume change that
// follows must glide rather than start from silence.
TEST(VoiceMixerGains, AChangeWhilePlayingGlidesOverOneRamp) {
    const SampleBuffer half = constant(4096, 16384);
    VoiceMixer mixer;
    mixer.attach(0, &half);
    mixer.playLooping(0);
    render(mixer, 100);
    mixer.setVolume(0, volumeGain(-3000));
    const std::vector<float> left = channelOf(render(mixer, 2 * VoiceMixer::kRampFrames), 0);
    const double target = 0.5 * volumeGain(-3000);
    // If the fall from 0.5 to the -30 dB level were spread evenly over the ramp, each frame would
    // drop by this amount. The test allows 1% over it, with each frame strictly below the one
    // before, and exact equality once the ramp is done.
    const double idealStep = (0.5 - target) / VoiceMixer::kRampFrames;
    EXPECT_NEAR(left[0], 0.5, idealStep * 1.01);
    for (int k = 1; k < VoiceMixer::kRampFrames; ++k) {
        ASSERT_LT(left[k], left[k - 1]) << "frame " << k;
        ASSERT_LE(left[k - 1] - left[k], idealStep * 1.01) << "a jump at frame " << k;
    }
    for (int k = VoiceMixer::kRampFrames; k < 2 * VoiceMixer::kRampFrames; ++k)
        ASSERT_FLOAT_EQ(left[k], target) << "frame " << k;
}

// Voice 3 is 100 frames ahead when voice 7 starts from zero at -6 dB, so frame k should hold
// code(100 + k) plus the lowered code(k). Both voices read the same buffer without disturbing each
// other's position.
TEST(VoiceMixerGains, TwoVoicesOnOneBufferSoundTogetherAtTheirOwnVolumes) {
    const SampleBuffer buffer = positionCoded(2000);
    VoiceMixer mixer;
    mixer.attach(3, &buffer);
    mixer.attach(7, &buffer);
    mixer.setVolume(7, volumeGain(-600));
    mixer.playLooping(3);
    render(mixer, 100);
    mixer.playOnce(7);
    const std::vector<float> left = channelOf(render(mixer, 500), 0);
    for (int k = 0; k < 500; ++k) {
        const double expected = (codeOf(100 + k) + volumeGain(-600) * codeOf(k)) / 32768.0;
        ASSERT_NEAR(left[k], expected, 1e-6) << "frame " << k;
    }
}

// This uses the 16-bit render path. A sum of up to 28000 (1 × 27000 or 2 × 14000) must come out
// unchanged. A larger sum, such as 2 × 29000 = 58000, must come out smaller in size than the sum,
// stay above 29204 in size, and keep its sign. An int holds the sum without overflow even for 57 ×
// -32768.
TEST(VoiceMixerGains, OnlyASumAboveTheKneeIsClippedAndNeverPastFullScale) {
    struct Case {
        int voices;
        std::int16_t value;
        bool untouched;
    };
    for (const Case& c : {Case{1, 27000, true}, Case{2, 14000, true}, Case{2, 29000, false},
                          Case{12, 32767, false}, Case{57, -32768, false}}) {
        const SampleBuffer buffer = constant(2048, c.value);
        VoiceMixer mixer;
        for (int v = 0; v < c.voices; ++v) {
            mixer.attach(v, &buffer);
            mixer.playLooping(v);
        }
        std::vector<std::int16_t> out(2 * 1024);
        mixer.render(std::span<std::int16_t>(out));
        const int sum = c.voices * c.value;
        const std::string where = std::to_string(c.voices) + " x " + std::to_string(c.value);
        if (c.untouched) {
            // Frame 0's left sample is compared with the plain integer sum.
            EXPECT_EQ(out[0], sum) << where;
        } else {
            EXPECT_LT(std::abs(out[0]), std::abs(sum)) << where;
            EXPECT_GT(std::abs(out[0]), 29204) << where << ": clipped above the knee";
            EXPECT_EQ((out[0] > 0), (sum > 0)) << where << ": no wrap-around";
        }
    }
}

// --- Capture tap -------------------------------------------------------------------------------

struct CollectingSink final : CaptureSink {
    std::vector<float> collected;
    void write(const float* interleavedStereo, std::size_t frames) noexcept override {
        // Copies two floats per frame, which matches the interleaved stereo layout the tap
        // receives.
        collected.insert(collected.end(), interleavedStereo, interleavedStereo + 2 * frames);
    }
};

// The sink must receive the same samples the caller gets, across a long render and a short one.
// After the sink is cleared with nullptr, nothing more may reach it.
TEST(VoiceMixerCapture, TheTapReceivesEveryRenderedBlock) {
    const SampleBuffer buffer = positionCoded(1500, 2);
    VoiceMixer mixer;
    CollectingSink sink;
    mixer.setCaptureSink(&sink);
    mixer.attach(0, &buffer);
    mixer.playLooping(0);
    std::vector<float> heard = render(mixer, 3000); // several blocks
    const std::vector<float> more = render(mixer, 77);
    heard.insert(heard.end(), more.begin(), more.end());
    EXPECT_EQ(sink.collected, heard);
    mixer.setCaptureSink(nullptr);
    render(mixer, 64);
    EXPECT_EQ(sink.collected.size(), heard.size());
}

} // namespace
} // namespace sylvane::audio
