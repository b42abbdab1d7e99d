// The capture device on the offline output: a take of a known loop saved and read back with
// libsndfile, the length as rendered time passes, playback heard but never recorded, the
// commands and their replies, frames the interface thread was too late for, the nameless file.
#include "audio_fixtures.h"
#include "support/capture_on_offline_output.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <sndfile.h>
#include <string>
#include <vector>

namespace sylvane::audio {
namespace {

constexpr const char* kRecordSequence[] = {
    "seek capture to start", "set capture samplespersec 44100", "set capture bitspersample 8",
    "set capture channels 2", "record capture"};
constexpr std::uint64_t kBytesPerSecond = 88200;

// A one-second stereo loop: 440 Hz on the left, 660 Hz on the right, below the soft clip's knee.
SampleBuffer knownLoop() {
    SampleBuffer loop{2, std::vector<std::int16_t>(2 * kMixRate)};
    for (int i = 0; i < kMixRate; ++i) {
        const double t = static_cast<double>(i) / kMixRate;
        loop.samples[2 * i] =
            static_cast<std::int16_t>(std::lrint(16000 * std::sin(2 * std::numbers::pi * 440 * t)));
        loop.samples[2 * i + 1] =
            static_cast<std::int16_t>(std::lrint(-9000 * std::sin(2 * std::numbers::pi * 660 * t)));
    }
    return loop;
}

// The device on the mixer playing the known loop on voice 0 (full volume, centre).
struct CaptureRig : sylvane::testing::CaptureOnOfflineOutput {
    CaptureRig() : CaptureOnOfflineOutput(knownLoop()) {}

    void open() { capture.send("open new type waveaudio alias capture"); }
    void record() {
        for (const char* command : kRecordSequence)
            capture.send(command);
    }
    // A take of ms of the loop, stopped.
    void take(std::int64_t ms) {
        record();
        pass(ms);
        capture.send("stop capture");
    }
    std::uint64_t lengthReply() { return std::stoull(capture.send("status capture length")); }
};

struct SavedWave {
    SF_INFO info{};
    std::vector<std::uint8_t> bytes; // the data chunk as stored
};

SavedWave readWave(const std::filesystem::path& path) {
    SavedWave wave;
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &wave.info);
    if (!file) {
        ADD_FAILURE() << "cannot read " << path << ": " << sf_strerror(nullptr);
        return wave;
    }
    wave.bytes.resize(static_cast<std::size_t>(wave.info.frames) * wave.info.channels);
    wave.bytes.resize(static_cast<std::size_t>(
        sf_read_raw(file, wave.bytes.data(), static_cast<sf_count_t>(wave.bytes.size()))));
    sf_close(file);
    return wave;
}

TEST(CaptureDevice, TenSecondsOfTheMixAreSavedAsEightBitStereoWave) {
    CaptureRig rig;
    rig.open();
    rig.pass(300); // sound before the take is not part of it
    rig.record();
    rig.offline.keepRendered(true);
    rig.pass(10'000);
    rig.offline.keepRendered(false);
    rig.capture.send("stop capture");
    rig.pass(300); // nor after it
    const auto path = rig.folder.path() / "ten seconds.wav";
    rig.capture.send("save capture \"" + path.string() + "\"");

    const SavedWave wave = readWave(path);
    EXPECT_EQ(wave.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_U8);
    EXPECT_EQ(wave.info.channels, 2);
    EXPECT_EQ(wave.info.samplerate, 44100);
    // The offline output renders exactly 441 000 frames in 10 s; a sound card may be one device
    // period off.
    ASSERT_EQ(wave.bytes.size(), 882'000u);

    // The take starts at 300 ms of the loop. At full volume and centre pan a sample s of the loop
    // comes out as s / 32768, which is s / 256 steps of 8 bits from 128.
    const std::int64_t firstFrame = frameAtMs(300);
    for (const std::int64_t frame : {0L, 1L, 2L, 1000L, 44'099L, 44'100L, 220'501L, 440'999L}) {
        for (int channel = 0; channel < 2; ++channel) {
            const std::int16_t sample =
                rig.loop.samples[2 * ((firstFrame + frame) % kMixRate) + channel];
            const long expected = std::lrint(sample / 256.0) + 128;
            EXPECT_EQ(wave.bytes[2 * frame + channel], expected)
                << "frame " << frame << " channel " << channel;
        }
    }
    // And every byte is the rendered output converted.
    const std::vector<float>& rendered = rig.offline.rendered();
    ASSERT_EQ(rendered.size(), wave.bytes.size());
    std::size_t different = 0;
    for (std::size_t i = 0; i < rendered.size(); ++i)
        different += wave.bytes[i] != toUnsigned8(rendered[i]);
    EXPECT_EQ(different, 0u);
}

TEST(CaptureDevice, TheLengthGrowsBy88200BytesPerSecondOfRenderedTime) {
    CaptureRig rig;
    rig.open();
    rig.record();
    EXPECT_EQ(rig.lengthReply(), 0u);
    for (std::uint64_t second = 1; second <= 4; ++second) {
        rig.pass(1000);
        EXPECT_EQ(rig.lengthReply(), second * kBytesPerSecond);
    }
    rig.capture.send("stop capture");
    rig.pass(1000);
    EXPECT_EQ(rig.lengthReply(), 4 * kBytesPerSecond) << "a stopped take does not grow";
}

TEST(CaptureDevice, PlaybackIsHeardOnTheOutputAndNotRecorded) {
    CaptureRig rig;
    rig.open();
    rig.take(1000);
    const auto before = rig.folder.path() / "before.wav";
    rig.capture.send("save capture " + before.string());
    // The loop goes quiet, so the output holds the playback alone.
    rig.mixer.stop(0);
    rig.pass(100);

    rig.offline.clearRendered();
    rig.offline.keepRendered(true);
    rig.capture.send("play capture from 0");
    EXPECT_EQ(rig.capture.send("status capture mode"), "playing");
    rig.pass(1500);
    EXPECT_EQ(rig.capture.send("status capture mode"), "stopped") << "it stops at its end";
    EXPECT_EQ(rig.lengthReply(), kBytesPerSecond);

    // The recording comes out again, from its start, byte for byte.
    const SavedWave recording = readWave(before);
    const std::vector<float>& heard = rig.offline.rendered();
    ASSERT_EQ(recording.bytes.size(), kBytesPerSecond);
    ASSERT_GE(heard.size(), recording.bytes.size());
    std::size_t different = 0;
    for (std::size_t i = 0; i < recording.bytes.size(); ++i)
        different += heard[i] != (recording.bytes[i] - 128) / 128.0f;
    EXPECT_EQ(different, 0u);
    EXPECT_GT(std::count_if(recording.bytes.begin(), recording.bytes.end(),
                            [](std::uint8_t b) { return b != 128; }),
              80'000)
        << "the recording is not silence";
    EXPECT_EQ(heard[recording.bytes.size() + 10], 0.0f) << "then silence";

    const auto after = rig.folder.path() / "after.wav";
    rig.capture.send("save capture " + after.string());
    EXPECT_EQ(readWave(after).bytes, recording.bytes);
}

TEST(CaptureDevice, RecordingDuringPlaybackEndsItAndTakesTheConsoleAlone) {
    CaptureRig rig;
    rig.open();
    rig.take(1000);
    rig.mixer.stop(0);
    rig.pass(100);
    rig.capture.send("play capture from 0");
    rig.pass(300);
    rig.record();
    rig.pass(500);
    rig.capture.send("stop capture");
    const auto path = rig.folder.path() / "second.wav";
    rig.capture.send("save capture " + path.string());

    const SavedWave wave = readWave(path);
    ASSERT_EQ(wave.bytes.size(), kBytesPerSecond / 2) << "the second take replaced the first";
    EXPECT_EQ(std::count(wave.bytes.begin(), wave.bytes.end(), 128),
              static_cast<std::ptrdiff_t>(wave.bytes.size()))
        << "the console was silent; the playback is not in the take";
}

// The commands in one sequence: each row sends one, checks its reply and the device after it,
// and lets some time pass.
TEST(CaptureDevice, CommandsRepliesAndState) {
    using Mode = CaptureDevice::Mode;
    CaptureRig rig;
    const auto folder = rig.folder.path();
    const std::string blanks = (folder / "with blanks.wav").string();
    const std::string missing = (folder / "no such folder" / "x.wav").string();
    struct Row {
        std::string command;
        std::string reply;
        bool open;
        Mode mode;
        std::uint64_t length;
        std::int64_t thenMs = 0;
    };
    const Row rows[] = {
        {"status capture mode", "", false, Mode::Stopped, 0},
        {"record capture", "", false, Mode::Stopped, 0, 200}, // no device: nothing happens
        {"close all", "", false, Mode::Stopped, 0},
        {"open new type waveaudio alias capture", "", true, Mode::Stopped, 0},
        {"open new type waveaudio alias capture", "", true, Mode::Stopped, 0}, // alias in use
        {"status capture mode", "stopped", true, Mode::Stopped, 0},
        {"set capture time format bytes", "", true, Mode::Stopped, 0},
        {"status capture length", "0", true, Mode::Stopped, 0},
        {"seek capture to start", "", true, Mode::Stopped, 0},
        {"set capture samplespersec 44100", "", true, Mode::Stopped, 0},
        {"set capture bitspersample 8", "", true, Mode::Stopped, 0},
        {"set capture channels 2", "", true, Mode::Stopped, 0},
        {"set capture samplespersec 22050", "", true, Mode::Stopped, 0}, // a format it lacks
        {"record capture", "", true, Mode::Recording, 0, 500},
        {"STATUS Capture MODE", "recording", true, Mode::Recording, 44'100},
        {"status capture length", "44100", true, Mode::Recording, 44'100},
        {"record", "", true, Mode::Recording, 44'100},             // the alias missing
        {"stop other", "", true, Mode::Recording, 44'100},         // another alias
        {"frobnicate capture", "", true, Mode::Recording, 44'100}, // an unknown word
        {"status capture", "", true, Mode::Recording, 44'100},
        {"", "", true, Mode::Recording, 44'100},
        {"stop capture", "", true, Mode::Stopped, 44'100, 200},
        {"save capture \"" + blanks + "\"", "", true, Mode::Stopped, 44'100},
        {"save capture \"\"", "", true, Mode::Stopped, 44'100}, // an empty path
        {"save capture ", "", true, Mode::Stopped, 44'100},
        {"save capture " + missing, "", true, Mode::Stopped, 44'100},
        {"save capture \"" + blanks, "", true, Mode::Stopped, 44'100}, // an open quote
        {"save capture " + blanks, "", true, Mode::Stopped, 44'100},   // unquoted blanks
        {"play capture from 0", "", true, Mode::Playing, 44'100, 100},
        {"status capture mode", "playing", true, Mode::Playing, 44'100},
        {"play capture from 5", "", true, Mode::Playing, 44'100},
        {"stop capture", "", true, Mode::Stopped, 44'100},
        {"record capture", "", true, Mode::Recording, 0, 100}, // replaces the earlier take
        {"close capture", "", false, Mode::Stopped, 0},
        {"status capture length", "", false, Mode::Stopped, 0},
        {"close all", "", false, Mode::Stopped, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        EXPECT_EQ(rig.capture.send(row.command), row.reply);
        EXPECT_EQ(rig.capture.isOpen(), row.open);
        EXPECT_EQ(rig.capture.mode(), row.mode);
        EXPECT_EQ(rig.capture.lengthBytes(), row.length);
        rig.pass(row.thenMs);
    }

    // Of the saves, only the quoted path with blanks wrote a file, holding the half-second take.
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) written.push_back(entry.path().filename().string());
    EXPECT_EQ(written, std::vector<std::string>{"with blanks.wav"});
    EXPECT_EQ(readWave(blanks).bytes.size(), 44'100u);
    EXPECT_FALSE(std::filesystem::exists(folder / "no such folder"));
}

TEST(CaptureDevice, AFailedSaveLeavesItsReason) {
    CaptureRig rig;
    rig.open();
    const auto missing = rig.folder.path() / "no such folder" / "x.wav";
    rig.capture.send("save capture " + missing.string());
    EXPECT_NE(rig.capture.lastError().find(missing.string()), std::string::npos)
        << rig.capture.lastError();
}

TEST(CaptureDevice, ModeIsNotReadyWhileNoOutputRendersTheMix) {
    CaptureRig rig;
    rig.open();
    rig.device.reset();
    EXPECT_EQ(rig.capture.send("status capture mode"), "not ready");
    rig.openOutput();
    EXPECT_EQ(rig.capture.send("status capture mode"), "stopped");
}

TEST(CaptureDevice, FramesTheInterfaceThreadWasTooLateForBecomeSilenceInTime) {
    CaptureRig rig;
    rig.open();
    rig.record();
    // Eight seconds without a pump: more than the tap's ring holds.
    rig.offline.renderTime(0, 8000);
    const auto path = rig.folder.path() / "late.wav";
    rig.capture.send("stop capture");
    rig.capture.send("save capture " + path.string());

    const SavedWave wave = readWave(path);
    ASSERT_EQ(wave.bytes.size(), 8 * kBytesPerSecond) << "the take keeps its length";
    // The ring held its size of sound; what did not fit follows as silence.
    const auto kept = wave.bytes.begin() + CaptureTap::kRingBytes;
    EXPECT_GT(std::count_if(kept - 1000, kept, [](std::uint8_t b) { return b != 128; }), 900);
    EXPECT_EQ(std::count(kept, wave.bytes.end(), 128), wave.bytes.end() - kept);
}

TEST(CaptureDevice, TheRecordingLivesInANamelessFileInTheCacheFolder) {
    CaptureRig rig;
    const auto cache = rig.folder.path() / "cache";
    rig.open();
    EXPECT_FALSE(std::filesystem::exists(cache)) << "opening alone writes nothing";
    rig.record();
    rig.pass(2000);

    // The folder is made, holds no name, and the process holds a deleted file in it.
    EXPECT_TRUE(std::filesystem::is_directory(cache));
    EXPECT_TRUE(std::filesystem::is_empty(cache));
    const auto openFilesIn = [&] {
        int count = 0;
        for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            const std::string target = std::filesystem::read_symlink(fd.path(), error).string();
            count += !error && target.starts_with(cache.string() + "/recording-");
        }
        return count;
    };
    EXPECT_EQ(openFilesIn(), 1);
    rig.capture.send("close capture");
    EXPECT_EQ(openFilesIn(), 0);
}

} // namespace
} // namespace sylvane::audio
