// The SDL2 output with SDL's disk driver, which writes the raw output to a file: real sound
// arrives from the mixer through SDL's audio thread, a removed device is replaced by the default
// output with the voices carrying on where they were, and a suspended device is closed (it asks the
// mixer for nothing and keeps no stream) until woken, when the voices move on by the time it slept.
#include "audio/sdl_output.h"
#include "audio/voice_mixer.h"
#include "audio_fixtures.h"

#include <SDL2/SDL.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace sylvane::audio {
namespace {

using testing::TempFolder;

// A stereo one-shot whose every frame tells its position p: the left holds 2 * (p mod 8192) + 1,
// the right 2 * (p / 8192) + 1: odd, so never zero, and below the soft clip's knee.
int leftCode(std::int64_t p) {
    return 2 * static_cast<int>(p % 8192) + 1;
}
int rightCode(std::int64_t p) {
    return 2 * static_cast<int>(p / 8192) + 1;
}
SampleBuffer longCodedBuffer(std::int64_t frames) {
    SampleBuffer buffer{2, {}};
    for (std::int64_t p = 0; p < frames; ++p) {
        buffer.samples.push_back(static_cast<std::int16_t>(leftCode(p)));
        buffer.samples.push_back(static_cast<std::int16_t>(rightCode(p)));
    }
    return buffer;
}
std::int64_t positionOf(float left, float right) {
    return (std::lround(right * 32768.0f) - 1) / 2 * 8192 + (std::lround(left * 32768.0f) - 1) / 2;
}

std::vector<float> readFloats(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

// Waits until the disk driver has written at least this many stereo float frames.
bool waitForFrames(const std::filesystem::path& path, std::uintmax_t frames) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::error_code ignored;
    while (std::chrono::steady_clock::now() < deadline) {
        if (std::filesystem::file_size(path, ignored) >= frames * 8 && !ignored) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

struct DiskDriver {
    explicit DiskDriver(const char* delayMs) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", delayMs, 1);
    }
    TempFolder folder;
    std::filesystem::path file = folder.path() / "output.raw";
};

TEST(SdlOutput, TheMixersSoundArrivesAtTheDevice) {
    DiskDriver disk("0");
    const SampleBuffer buffer = longCodedBuffer(30000);
    VoiceMixer mixer;
    mixer.attach(0, &buffer);
    mixer.playOnce(0);
    {
        const auto root = makeSdlAudioSystem();
        const auto devices = root->devices();
        ASSERT_FALSE(devices.empty());
        EXPECT_EQ(devices.front().description, "Default output (disk)");
        OpenedDevice opened = root->open(devices.front(), mixer);
        ASSERT_TRUE(opened.device) << opened.error;
        ASSERT_TRUE(waitForFrames(disk.file, 50000));
    }
    // SDL writes silence while the device is still paused after opening, so the sound may begin
    // a period or two into the file; from there every frame must arrive, in order.
    const std::vector<float> out = readFloats(disk.file);
    std::int64_t start = 0;
    while (start < 10000 && out[2 * start] == 0.0f && out[2 * start + 1] == 0.0f)
        ++start;
    ASSERT_LT(start, 10000) << "no sound arrived";
    for (std::int64_t p = 0; p < 40000; ++p) {
        const std::int64_t at = start + p;
        ASSERT_EQ(out[2 * at], p < 30000 ? leftCode(p) / 32768.0f : 0.0f) << "frame " << p;
        ASSERT_EQ(out[2 * at + 1], p < 30000 ? rightCode(p) / 32768.0f : 0.0f) << "frame " << p;
    }
}

TEST(SdlOutput, ARemovedDeviceIsReplacedAndTheVoicesCarryOn) {
    DiskDriver disk("2"); // a little faster than real time, so the sound is still going
    const SampleBuffer buffer = longCodedBuffer(20 * kMixRate);
    VoiceMixer mixer;
    mixer.attach(0, &buffer);
    mixer.playOnce(0);
    const auto root = makeSdlAudioSystem();
    OpenedDevice opened = root->open(root->devices().front(), mixer);
    ASSERT_TRUE(opened.device) << opened.error;
    ASSERT_TRUE(waitForFrames(disk.file, 4096));
    // SDL numbers open devices from 2 up; tell of the removal of each of them, ours among them.
    for (Uint32 id = 2; id < 10; ++id) {
        SDL_Event removed{};
        removed.type = SDL_AUDIODEVICEREMOVED;
        removed.adevice.which = id;
        SDL_PushEvent(&removed);
    }
    const std::int64_t before = mixer.position(0);
    opened.device->pollEvents(); // closes, and reopens the default output (the file anew)
    ASSERT_TRUE(waitForFrames(disk.file, 3 * 2048));
    opened.device.reset();
    ASSERT_TRUE(mixer.isPlaying(0)) << "the sound was still going";
    // The new file goes on from where the voice was, frame after frame, after whatever silence
    // SDL wrote while the reopened device was still paused.
    const std::vector<float> out = readFloats(disk.file);
    std::int64_t start = 0;
    while (start < 2 * 2048 && out[2 * start] == 0.0f && out[2 * start + 1] == 0.0f)
        ++start;
    ASSERT_LT(start, 2 * 2048) << "no sound after the reopening";
    const std::int64_t resumedAt = positionOf(out[2 * start], out[2 * start + 1]);
    EXPECT_GE(resumedAt, before) << "not restarted from zero";
    for (std::int64_t k = 0; k < 2048; ++k) {
        const std::int64_t at = start + k;
        ASSERT_EQ(out[2 * at], leftCode(resumedAt + k) / 32768.0f) << "frame " << k;
        ASSERT_EQ(out[2 * at + 1], rightCode(resumedAt + k) / 32768.0f) << "frame " << k;
    }
}

TEST(SdlOutput, ASuspendedDeviceAsksForNothingAndWokenMovesTheVoicesOnByTheTimeSlept) {
    DiskDriver disk("20"); // about twice real time
    const SampleBuffer buffer = longCodedBuffer(60 * kMixRate);
    VoiceMixer mixer;
    mixer.attach(0, &buffer);
    mixer.playOnce(0);
    const auto root = makeSdlAudioSystem();
    OpenedDevice opened = root->open(root->devices().front(), mixer);
    ASSERT_TRUE(opened.device) << opened.error;
    ASSERT_TRUE(waitForFrames(disk.file, 4096));

    opened.device->setSuspended(true);
    const std::uint64_t blocks = mixer.renderedBlocks();
    const std::int64_t before = mixer.position(0);
    // SDL numbers open devices from 2 up; a closed one reports itself stopped.
    for (SDL_AudioDeviceID id = 2; id < 10; ++id)
        EXPECT_EQ(SDL_GetAudioDeviceStatus(id), SDL_AUDIO_STOPPED) << "device " << id << " open";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(mixer.renderedBlocks(), blocks) << "rendered while suspended";

    opened.device->setSuspended(false);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (mixer.renderedBlocks() == blocks && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_GT(mixer.renderedBlocks(), blocks) << "not woken";
    EXPECT_GE(mixer.position(0), before + kMixRate / 5) << "the 200 ms slept were not skipped";
    EXPECT_TRUE(mixer.isPlaying(0));
}

// A removal told while the device sleeps (closed) changes nothing: it sleeps on, and woken it opens
// again and plays.
TEST(SdlOutput, ARemovalToldWhileAsleepLeavesItAsleepAndItWakesLater) {
    DiskDriver disk("20");
    const SampleBuffer buffer = longCodedBuffer(60 * kMixRate);
    VoiceMixer mixer;
    mixer.attach(0, &buffer);
    mixer.playOnce(0);
    const auto root = makeSdlAudioSystem();
    OpenedDevice opened = root->open(root->devices().front(), mixer);
    ASSERT_TRUE(opened.device) << opened.error;
    ASSERT_TRUE(waitForFrames(disk.file, 4096));
    opened.device->setSuspended(true);
    for (Uint32 id = 2; id < 10; ++id) {
        SDL_Event removed{};
        removed.type = SDL_AUDIODEVICEREMOVED;
        removed.adevice.which = id;
        SDL_PushEvent(&removed);
    }
    const std::uint64_t blocks = mixer.renderedBlocks();
    opened.device->pollEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(mixer.renderedBlocks(), blocks) << "the new device did not sleep on";

    opened.device->setSuspended(false);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (mixer.renderedBlocks() == blocks && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_GT(mixer.renderedBlocks(), blocks) << "the new device was not woken";
}

} // namespace
} // namespace sylvane::audio
