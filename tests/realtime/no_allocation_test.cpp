// No allocation in the render path: 57 voices, mono and stereo, looping and once, ramps, stops,
// restarts, buffers swapped while they sound, the output fade and level, the soft clip and the
// capture tap, frames skipped after the device slept, rendered to float and to 16-bit output;
// beds walking their loops (turning, fading, choosing where to go on and at what rate,
// interpolating what plays at a rate of its own) and heard wide, stereo beds too, and swapped
// while they walk; and the recorder's capture device recording the mix and playing it back.
#include "allocation_counter.h"
#include "audio/capture_device.h"
#include "audio/offline_output.h"
#include "audio/voice_mixer.h"
#include "audio_fixtures.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace sylvane::audio {
namespace {

using sylvane::testing::startCountingAllocations;
using sylvane::testing::stopCountingAllocations;

struct SummingSink final : CaptureSink {
    double sum = 0;
    void write(const float* interleavedStereo, std::size_t frames) noexcept override {
        for (std::size_t i = 0; i < 2 * frames; ++i)
            sum += interleavedStereo[i];
    }
};

TEST(RenderPath, TheCounterSeesAnAllocation) {
    startCountingAllocations();
    auto vector = std::make_unique<std::vector<int>>(1000);
    EXPECT_GT(stopCountingAllocations(), 0u);
}

TEST(RenderPath, FiftySevenVoicesRenderWithoutAllocating) {
    std::vector<SampleBuffer> buffers;
    for (int v = 0; v < VoiceMixer::kVoiceCount; ++v)
        buffers.push_back(audio::testing::positionCoded(3000 + 97 * v, 1 + v % 2));
    auto mixer = std::make_unique<VoiceMixer>();
    OfflineOutput offline;
    auto root = offline.factory()();
    auto device = root->open(root->devices().front(), *mixer).device;
    SummingSink sink;
    mixer->setCaptureSink(&sink);
    std::vector<float> floatOut(2 * 4096);
    std::vector<std::int16_t> intOut(2 * 4096);
    offline.renderFrames(10); // its scratch block, made once

    startCountingAllocations();
    for (int v = 0; v < VoiceMixer::kVoiceCount; ++v) {
        mixer->attach(v, &buffers[v]);
        mixer->setVolume(v, volumeGain(-100 * v));
        mixer->setPan(v, panGains(v % 3 == 0 ? -3000 : 1999));
        if (v % 4 == 0) {
            mixer->playOnce(v);
        } else {
            mixer->playLooping(v);
        }
    }
    for (int round = 0; round < 50; ++round) {
        mixer->render(std::span<float>(floatOut));
        mixer->render(std::span<std::int16_t>(intOut));
        offline.renderTime(round * 10, round * 10 + 10);
        const int v = round % VoiceMixer::kVoiceCount;
        if (round % 3 == 0) mixer->stop(v);
        if (round % 3 == 1) mixer->playOnce(v);
        // A sounding voice given another buffer crossfades into it from its tail.
        if (round % 5 == 2) {
            mixer->attach(v, &buffers[(v + 1) % VoiceMixer::kVoiceCount]);
            mixer->playLooping(v);
        }
        mixer->setVolume(v, volumeGain(-50 * round));
        (void)mixer->position(v);
        // Over a second each way: the output fades out, holds its silence and fades back.
        if (round == 10) mixer->pauseOutput();
        if (round == 30) mixer->resumeOutput();
        // The output level glides down in small steps, as the sleep timer turns it down, then
        // back to full level at once.
        if (round >= 32) mixer->setOutputLevel(1.0f - 0.05f * static_cast<float>(round - 32));
        if (round == 45) mixer->setOutputLevel(1.0f);
        // A sleeping device's frames, moved over in the next block.
        if (round % 7 == 0) mixer->skipFrames(3000 + 97 * round);
        (void)mixer->quiet();
    }
    const std::uint64_t allocations = stopCountingAllocations();

    EXPECT_EQ(allocations, 0u);
    EXPECT_NE(sink.sum, 0.0) << "the voices did sound";
}

TEST(RenderPath, WalkingBedsRenderWithoutAllocating) {
    constexpr int kBeds = 14;
    std::vector<SampleBuffer> loops;
    for (int v = 0; v < kBeds; ++v) {
        // Two-second loops walk in half-second to one-second stretches: many turns in a round.
        SampleBuffer loop = audio::testing::noiseBuffer(2 * kMixRate + 331 * v, v, 0.2f);
        if (v % 3 == 1) { // a loud burst that stands out, played at a rate of its own
            const auto from = loop.samples.begin() + loop.frames() / 2;
            std::transform(from, from + kMixRate / 4, from,
                           [](std::int16_t x) { return static_cast<std::int16_t>(4 * x); });
        }
        if (v % 5 == 4) { // a stereo bed
            const std::vector<std::int16_t> mono = loop.samples;
            loop.channels = 2;
            loop.samples.clear();
            for (std::size_t t = 0; t < mono.size(); ++t)
                loop.samples.insert(loop.samples.end(), {mono[t], mono[mono.size() - 1 - t]});
        }
        loop.joins = joinMapOf(loop.samples.data(), loop.frames(), loop.channels);
        loops.push_back(std::move(loop));
    }
    auto mixer = std::make_unique<VoiceMixer>();
    SummingSink sink;
    mixer->setCaptureSink(&sink);
    std::vector<float> floatOut(2 * 4096);
    std::vector<std::int16_t> intOut(2 * 4096);

    startCountingAllocations();
    for (int v = 0; v < kBeds; ++v) {
        mixer->attach(v, &loops[v], 1000 + v);
        mixer->setVolume(v, volumeGain(-200 * v));
        mixer->playLooping(v);
    }
    // About 15 s: every walk turns a dozen times, with stops, resumes and gains on the way.
    for (int round = 0; round < 80; ++round) {
        mixer->render(std::span<float>(floatOut));
        mixer->render(std::span<std::int16_t>(intOut));
        const int v = round % kBeds;
        if (round % 3 == 0) mixer->stop(v);
        if (round % 3 == 2) mixer->playLooping((v + kBeds - 2) % kBeds);
        if (round % 11 == 5) mixer->playOnce(v); // straight on, then walking again
        // A walking bed given another loop crossfades into it from its tail.
        if (round % 13 == 4) {
            mixer->attach(v, &loops[(v + 1) % kBeds], 1000 + v);
            mixer->playLooping(v);
        }
        mixer->setPan(v, panGains(round * 150 - 3000));
        // A sleeping device's frames: the walks turn through them without a sound.
        if (round % 7 == 0) mixer->skipFrames(30000 + 997 * round);
    }
    const std::uint64_t allocations = stopCountingAllocations();

    EXPECT_EQ(allocations, 0u);
    EXPECT_NE(sink.sum, 0.0) << "the beds did sound";
}

TEST(RenderPath, RecordingAndPlayingBackRenderWithoutAllocating) {
    const SampleBuffer loop = audio::testing::positionCoded(5000, 2);
    auto mixer = std::make_unique<VoiceMixer>();
    OfflineOutput offline;
    auto root = offline.factory()();
    auto device = root->open(root->devices().front(), *mixer).device;
    testing::TempFolder folder;
    CaptureDevice capture(*mixer, folder.path(), [] { return true; });
    mixer->attach(0, &loop);
    mixer->playLooping(0);
    offline.renderFrames(10); // its scratch block, made once
    capture.send("open new type waveaudio alias capture");
    capture.send("record capture");

    // The interface thread's commands and pumps allocate; only the rendering is counted.
    std::uint64_t allocations = 0;
    const auto renderCounted = [&](std::int64_t fromMs) {
        startCountingAllocations();
        offline.renderTime(fromMs, fromMs + 100);
        allocations += stopCountingAllocations();
        capture.pump();
    };
    for (int step = 0; step < 20; ++step)
        renderCounted(step * 100);
    capture.send("stop capture");
    mixer->stop(0);
    capture.send("play capture from 0");
    for (int step = 20; step < 30; ++step)
        renderCounted(step * 100);
    offline.keepRendered(true); // keeping allocates: not counted
    offline.renderTime(3000, 3100);

    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(capture.send("status capture length"), "176400") << "two seconds were recorded";
    const std::vector<float>& heard = offline.rendered();
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](float x) { return x != 0.0f; }))
        << "the playback sounded";
}

} // namespace
} // namespace sylvane::audio
