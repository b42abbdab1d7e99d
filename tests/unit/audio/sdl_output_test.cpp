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
#include <functional>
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

// Polls a condition every millisecond until it holds, for at most the given time.
bool waitUntil(const std::function<bool()>& holds, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
// Waits until the disk driver has written at least this many stereo float frames.
bool waitForFrames(const std::filesystem::path& path, std::uintmax_t frames) {
    return waitUntil(
        [&] {
            std::error_code ignored;
            return std::filesystem::file_size(path, ignored) >= frames * 8 && !ignored;
        },
        std::chrono::seconds(10));
}
std::uintmax_t framesWritten(const std::filesystem::path& path) {
    std::error_code ignored;
    const std::uintmax_t bytes = std::filesystem::file_size(path, ignored);
    return ignored ? 0 : bytes / 8;
}
// Waits until voice 0 has reached a position, or has played and ended before it.
bool waitUntilPosition(const VoiceMixer& mixer, std::int64_t position) {
    bool played = false;
    return waitUntil(
        [&] {
            const bool playing = mixer.isPlaying(0);
            if (mixer.position(0) >= position || (played && !playing)) return true;
            played = played || playing;
            return false;
        },
        std::chrono::seconds(10));
}
// The first frame of a stereo float file that is not silence (the frame count when none is).
std::int64_t firstSound(const std::vector<float>& out) {
    std::int64_t start = 0;
    while (2 * start + 1 < static_cast<std::int64_t>(out.size()) && out[2 * start] == 0.0f &&
           out[2 * start + 1] == 0.0f)
        ++start;
    return start;
}
// Waits until the mixer has rendered some of voice 0's sound.
bool waitUntilPlayed(const VoiceMixer& mixer) {
    return waitUntil([&] { return mixer.position(0) > 0; }, std::chrono::seconds(10));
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

// A long coded sound playing on voice 0 of a mixer, rendered by SDL's disk driver into a file.
struct PlayingOnDisk {
    PlayingOnDisk(const char* delayMs, std::int64_t frames)
        : disk(delayMs), buffer(longCodedBuffer(frames)) {
        mixer.attach(0, &buffer);
        mixer.playOnce(0);
        opened = root->open(root->devices().front(), mixer);
    }
    // The device opened and has played some of the sound (the first periods SDL writes may be
    // silence from before the device was started).
    bool playing() const { return opened.device && waitUntilPlayed(mixer); }

    DiskDriver disk;
    SampleBuffer buffer;
    VoiceMixer mixer;
    std::unique_ptr<AudioSystem> root = makeSdlAudioSystem();
    OpenedDevice opened;
};

// SDL numbers open devices from 2 up; tells of the removal of each of them.
void tellEveryDeviceRemoved() {
    for (Uint32 id = 2; id < 10; ++id) {
        SDL_Event removed{};
        removed.type = SDL_AUDIODEVICEREMOVED;
        removed.adevice.which = id;
        SDL_PushEvent(&removed);
    }
}

// Waits until the mixer has rendered more than this many blocks.
bool waitUntilRenderedBeyond(const VoiceMixer& mixer, std::uint64_t blocks) {
    return waitUntil([&] { return mixer.renderedBlocks() > blocks; }, std::chrono::seconds(5));
}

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
        // The sound's 30 000 frames, then three periods after them.
        ASSERT_TRUE(waitUntilPosition(mixer, 30000));
        ASSERT_TRUE(waitForFrames(disk.file, framesWritten(disk.file) + 3 * 4096));
    }
    // SDL writes silence while the device is still paused after opening, so the sound may begin
    // some periods into the file; from there every frame must arrive, in order.
    const std::vector<float> out = readFloats(disk.file);
    const std::int64_t start = firstSound(out);
    ASSERT_LE(start + 40000, static_cast<std::int64_t>(out.size() / 2)) << "no sound arrived";
    for (std::int64_t p = 0; p < 40000; ++p) {
        const std::int64_t at = start + p;
        ASSERT_EQ(out[2 * at], p < 30000 ? leftCode(p) / 32768.0f : 0.0f) << "frame " << p;
        ASSERT_EQ(out[2 * at + 1], p < 30000 ? rightCode(p) / 32768.0f : 0.0f) << "frame " << p;
    }
}

TEST(SdlOutput, ARemovedDeviceIsReplacedAndTheVoicesCarryOn) {
    PlayingOnDisk play(
        "2", 20 * kMixRate); // a little faster than real time, so the sound is still going
    ASSERT_TRUE(play.playing()) << play.opened.error;
    VoiceMixer& mixer = play.mixer;
    OutputDevice& device = *play.opened.device;
    tellEveryDeviceRemoved(); // ours among them
    const std::int64_t before = mixer.position(0);
    device.pollEvents(); // closes, and reopens the default output (the file anew)
    // Four periods on: at least two of them rendered into the new file and written.
    ASSERT_TRUE(waitUntilPosition(mixer, before + 4 * 4096));
    play.opened.device.reset();
    ASSERT_TRUE(mixer.isPlaying(0)) << "the sound was still going";
    // The new file goes on from where the voice was, frame after frame, after whatever silence
    // SDL wrote while the reopened device was still paused.
    const std::vector<float> out = readFloats(play.disk.file);
    const std::int64_t start = firstSound(out);
    ASSERT_LE(start + 2048, static_cast<std::int64_t>(out.size() / 2))
        << "no sound after the reopening";
    const std::int64_t resumedAt = positionOf(out[2 * start], out[2 * start + 1]);
    EXPECT_GE(resumedAt, before) << "not restarted from zero";
    for (std::int64_t k = 0; k < 2048; ++k) {
        const std::int64_t at = start + k;
        ASSERT_EQ(out[2 * at], leftCode(resumedAt + k) / 32768.0f) << "frame " << k;
        ASSERT_EQ(out[2 * at + 1], rightCode(resumedAt + k) / 32768.0f) << "frame " << k;
    }
}

TEST(SdlOutput, ASuspendedDeviceAsksForNothingAndWokenMovesTheVoicesOnByTheTimeSlept) {
    PlayingOnDisk play("20", 60 * kMixRate); // about twice real time
    ASSERT_TRUE(play.playing()) << play.opened.error;
    VoiceMixer& mixer = play.mixer;
    OutputDevice& device = *play.opened.device;

    device.setSuspended(true);
    const std::uint64_t blocks = mixer.renderedBlocks();
    const std::int64_t before = mixer.position(0);
    // SDL numbers open devices from 2 up; a closed one reports itself stopped.
    for (SDL_AudioDeviceID id = 2; id < 10; ++id)
        EXPECT_EQ(SDL_GetAudioDeviceStatus(id), SDL_AUDIO_STOPPED) << "device " << id << " open";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(mixer.renderedBlocks(), blocks) << "rendered while suspended";

    device.setSuspended(false);
    ASSERT_TRUE(waitUntilRenderedBeyond(mixer, blocks)) << "not woken";
    EXPECT_GE(mixer.position(0), before + kMixRate / 5) << "the 200 ms slept were not skipped";
    EXPECT_TRUE(mixer.isPlaying(0));
}

// A removal told while the device sleeps (closed) changes nothing: it sleeps on, and woken it opens
// again and plays.
TEST(SdlOutput, ARemovalToldWhileAsleepLeavesItAsleepAndItWakesLater) {
    PlayingOnDisk play("20", 60 * kMixRate);
    ASSERT_TRUE(play.playing()) << play.opened.error;
    VoiceMixer& mixer = play.mixer;
    OutputDevice& device = *play.opened.device;
    device.setSuspended(true);
    tellEveryDeviceRemoved();
    const std::uint64_t blocks = mixer.renderedBlocks();
    device.pollEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(mixer.renderedBlocks(), blocks) << "the new device did not sleep on";

    device.setSuspended(false);
    EXPECT_TRUE(waitUntilRenderedBeyond(mixer, blocks)) << "the new device was not woken";
}

// A sound server that does not answer holds SDL's closing of a device for as long as it stays
// silent. SDL's disk driver waits its delay after every period, as a stalled server would: going to
// sleep must not wait with it, and nothing may render once it has returned.
TEST(SdlOutput, GoingToSleepDoesNotWaitForAStalledDevice) {
    PlayingOnDisk play("3000", 60 * kMixRate); // each period is followed by 3 s of waiting
    ASSERT_TRUE(play.playing()) << play.opened.error;
    VoiceMixer& mixer = play.mixer;
    OutputDevice& device = *play.opened.device;

    const auto asked = std::chrono::steady_clock::now();
    device.setSuspended(true);
    const auto took = std::chrono::steady_clock::now() - asked;
    EXPECT_LT(took, std::chrono::milliseconds(1500)) << "waited for the stalled device";
    const std::uint64_t blocks = mixer.renderedBlocks();
    std::this_thread::sleep_for(std::chrono::milliseconds(3500)); // past the device's next period
    EXPECT_EQ(mixer.renderedBlocks(), blocks) << "rendered after going to sleep";
}

} // namespace
} // namespace sylvane::audio
