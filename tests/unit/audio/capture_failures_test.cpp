// The capture device when the disk says no, and the names it is asked to save under: a save that
// cannot be written whole leaves an earlier file of that name as it was, a take whose file stops
// growing ends and says so, and every name the file system takes comes through the save command.
// The process's file-size limit stands in for a full disk (support/file_size_limit.h).
#include "core/timer_queue.h"
#include "core/virtual_time.h"
#include "recorder/recorder.h"
#include "recorder/save_dialog.h"
#include "support/capture_on_offline_output.h"
#include "support/file_size_limit.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_windows.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace sylvane::audio {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kBytesPerSecond = 88200;

using sylvane::testing::FileSizeLimit;

// A quiet loop plays into the offline output; the device, opened, records it into a cache folder.
struct Rig : sylvane::testing::CaptureOnOfflineOutput {
    Rig() : CaptureOnOfflineOutput({2, std::vector<std::int16_t>(2 * kMixRate, 3000)}) {
        capture.send("open new type waveaudio alias capture");
    }
    void recordFor(std::int64_t ms) {
        capture.send("record capture");
        pass(ms);
        capture.send("stop capture");
    }
};

std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

TEST(CaptureFailures, ASaveThatCannotBeWrittenWholeLeavesTheEarlierFileAsItWas) {
    Rig rig;
    const fs::path music = rig.folder.path() / "music";
    fs::create_directories(music);
    const fs::path keep = music / "keep.wav";
    rig.recordFor(500);
    ASSERT_EQ(recorder::saveCommand(keep).substr(0, 13), "save capture ");
    rig.capture.send(recorder::saveCommand(keep));
    const std::string earlier = contentsOf(keep);
    ASSERT_EQ(earlier.size(), 44 + kBytesPerSecond / 2);

    rig.recordFor(2000); // the new take needs four times the room the earlier file takes
    {
        const FileSizeLimit full(kBytesPerSecond);
        rig.capture.send(recorder::saveCommand(keep));
    }
    EXPECT_EQ(contentsOf(keep), earlier) << "the earlier recording is byte for byte as it was";
    EXPECT_EQ(namesIn(music), std::vector<std::string>{"keep.wav"}) << "nothing is left behind";
    EXPECT_NE(rig.capture.lastError().find("File too large"), std::string::npos)
        << "the reason is kept: " << rig.capture.lastError();

    rig.capture.send(recorder::saveCommand(keep)); // with room again, the new take replaces it
    EXPECT_EQ(fs::file_size(keep), 44 + 2 * kBytesPerSecond);
}

TEST(CaptureFailures, ATakeWhoseFileStopsGrowingEndsAndSaysWhy) {
    Rig rig;
    rig.pass(100); // the cache folder and its file exist before the limit
    rig.capture.send("record capture");
    {
        const FileSizeLimit full(kBytesPerSecond);
        rig.pass(2500);
        EXPECT_EQ(rig.capture.send("status capture mode"), "cut short, disk full");
        EXPECT_EQ(rig.capture.mode(), CaptureDevice::Mode::Stopped);
    }
    EXPECT_EQ(rig.capture.lengthBytes(), kBytesPerSecond) << "the take keeps what was written";
    rig.pass(1000);
    EXPECT_EQ(rig.capture.lengthBytes(), kBytesPerSecond) << "and no longer grows";
    EXPECT_EQ(rig.capture.send("status capture mode"), "cut short, disk full");

    // A new take starts afresh.
    rig.capture.send("record capture");
    EXPECT_EQ(rig.capture.send("status capture mode"), "recording");
    rig.pass(500);
    rig.capture.send("stop capture");
    EXPECT_EQ(rig.capture.send("status capture mode"), "stopped");
    EXPECT_EQ(rig.capture.lengthBytes(), kBytesPerSecond / 2);
}

// The recorder window and its save dialog on the real device, on virtual time.
struct RecorderOnRig {
    Rig rig;
    VirtualClock clock;
    TimerQueue queue{clock};
    VirtualTime time{clock, queue};
    sylvane::testing::ScriptedWindows windows;
    sylvane::testing::ScriptedDialogs dialogs;
    fs::path music = rig.folder.path() / "music";
    recorder::Recorder recorder{queue, windows, dialogs, &rig.capture, rig.folder.path(), music};
};

TEST(CaptureFailures, ATakeCutShortShowsOnTheRecorderAndItsSaveSaysHowMuchItHolds) {
    RecorderOnRig on;
    auto& window = on.recorder.window();
    on.recorder.open();
    window.recordButton().userClick();
    {
        const FileSizeLimit full(kBytesPerSecond);
        on.rig.pass(2500);
    }
    on.time.advanceBy(500); // the mode line's poll
    EXPECT_EQ(window.modeLine().caption(), " cut short, disk full");
    window.stopButton().userClick();
    window.saveButton().userClick();
    auto& dialog = on.recorder.saveDialog();
    dialog.nameBox().setText("short");
    dialog.saveButton().userClick();
    ASSERT_EQ(on.dialogs.shown.size(), 1u);
    EXPECT_EQ(on.dialogs.shown[0].text,
              "File Saved: " + (on.music / "short.wav").string() +
                  "\nThe recording was cut short, disk full: the file holds only its first 1.0 "
                  "seconds.");
    EXPECT_EQ(fs::file_size(on.music / "short.wav"), 44 + kBytesPerSecond);
}

TEST(CaptureFailures, AFailedSaveSaysWhyInTheDialogsMessage) {
    RecorderOnRig on;
    auto& window = on.recorder.window();
    on.recorder.open();
    window.recordButton().userClick();
    on.rig.pass(1000);
    window.stopButton().userClick();
    window.saveButton().userClick();
    fs::create_directories(on.music / "taken.wav"); // a folder stands where the file would go
    on.recorder.saveDialog().nameBox().setText("taken");
    on.recorder.saveDialog().saveButton().userClick();
    ASSERT_EQ(on.dialogs.shown.size(), 1u);
    const std::string& text = on.dialogs.shown[0].text;
    EXPECT_EQ(text.find("File Saved"), std::string::npos) << text;
    EXPECT_NE(text.find("Is a directory"), std::string::npos) << text;
    EXPECT_EQ(namesIn(on.music), std::vector<std::string>{"taken.wav"});
}

TEST(CaptureFailures, EveryNameTheFileSystemTakesComesThroughTheSaveCommand) {
    Rig rig;
    rig.recordFor(100);
    const std::vector<std::string> names = {
        "plain",       "with blanks", "a \"b",           "a\" b",     "\"quoted\"", "tab\there",
        "back\\slash", "ends in \\",  "\\\" mixed \"\\", "  leading", "trailing  ", "Grüße, 雨の音",
        "semi;colon",  "'single'",    "new\nline",       "star*?[x]", "\t",         " ",
    };
    const fs::path music = rig.folder.path() / "music";
    fs::create_directories(music);
    for (const std::string& name : names) {
        SCOPED_TRACE("name [" + name + "]");
        const fs::path path = music / (name + ".wav");
        rig.capture.send(recorder::saveCommand(path));
        EXPECT_TRUE(fs::is_regular_file(path)) << rig.capture.lastError();
        if (fs::is_regular_file(path)) {
            EXPECT_EQ(fs::file_size(path), 44 + kBytesPerSecond / 10);
        }
    }
    EXPECT_EQ(namesIn(music).size(), names.size()) << "each name made its own file, no other";
}

} // namespace
} // namespace sylvane::audio
