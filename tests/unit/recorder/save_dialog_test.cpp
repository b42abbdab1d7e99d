// The save-recording dialog: where a typed name puts the file below the music folder, which names
// are refused before anything is written, and that "File Saved" with the real path appears only
// when a readable wave file was written.
#include "recorder_fixture.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sndfile.h>
#include <vector>

namespace sylvane {
namespace {

namespace fs = std::filesystem;
using testing::RecorderFixture;

// A recorder whose take of one second has been stopped, with the save dialog open.
void recordOneSecondAndOpenTheDialog(RecorderFixture& fixture) {
    fixture.openAndRecordFor(1000);
    fixture.window().saveButton().userClick();
    ASSERT_TRUE(fixture.windows.isOpen(fixture.recorder.saveDialog()));
}

bool isEightBitStereoWave(const fs::path& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return false;
    sf_close(file);
    return info.format == (SF_FORMAT_WAV | SF_FORMAT_PCM_U8) && info.channels == 2 &&
           info.samplerate == 44100 && info.frames == 44100;
}

bool sentASave(const testing::ScriptedCommandDevice& device) {
    for (const auto& command : device.commands)
        if (command.starts_with("save capture")) return true;
    return false;
}

TEST(SaveDialog, WritesBelowTheMusicFolderAndSaysSoOnlyWhenAWaveFileWasWritten) {
    struct Case {
        const char* name;
        std::vector<std::string> folders; // made below the music folder first
        const char* staleFile;            // a file there before the save, or null
        bool deviceFails;
        std::optional<std::string> saved; // below the music folder; nothing: not saved
        const char* problem;              // part of the message when not saved
    };
    const std::vector<Case> cases = {
        {"", {}, nullptr, false, ".wav", ""},
        {"rain", {}, nullptr, false, "rain.wav", ""},
        {"rain.wav", {}, nullptr, false, "rain.wav.wav", ""},
        {"my take", {}, nullptr, false, "my take.wav", ""},
        {"a\\b", {"a"}, nullptr, false, "a/b.wav", ""},
        {"\\rain", {}, nullptr, false, "rain.wav", ""},
        {"rain", {}, "rain.wav", false, "rain.wav", ""}, // replaced without asking
        {"a\\b", {}, nullptr, false, std::nullopt, "does not exist"},
        {"../x", {}, nullptr, false, std::nullopt, "leads out of the music folder"},
        {"a\\..\\..\\x", {"a"}, nullptr, false, std::nullopt, "leads out of the music folder"},
        {"rain", {}, nullptr, true, std::nullopt, "No file was written"},
        {"rain", {}, "rain.wav", true, std::nullopt, "unchanged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("name \"") + c.name + "\"" + (c.deviceFails ? ", failing" : ""));
        RecorderFixture fixture;
        const fs::path music = fixture.musicFolder();
        for (const auto& folder : c.folders)
            fs::create_directories(music / folder);
        if (c.staleFile) {
            fs::create_directories(music);
            std::ofstream(music / c.staleFile) << "not a wave file";
        }
        fixture.device.failWrites = c.deviceFails;
        recordOneSecondAndOpenTheDialog(fixture);
        auto& dialog = fixture.recorder.saveDialog();
        dialog.nameBox().setText(c.name);
        dialog.saveButton().userClick();

        ASSERT_EQ(fixture.dialogs.shown.size(), 1u);
        const auto& message = fixture.dialogs.shown[0];
        EXPECT_EQ(message.title, "Sylvane Lite");
        EXPECT_TRUE(fs::is_directory(music)) << "the music folder is made when missing";
        if (c.saved) {
            const fs::path path = music / *c.saved;
            EXPECT_EQ(message.text, "File Saved: " + path.string());
            EXPECT_EQ(message.icon, Dialogs::Icon::None);
            EXPECT_TRUE(isEightBitStereoWave(path));
            EXPECT_EQ(std::ranges::count(fixture.device.commands, recorder::saveCommand(path)), 1);
            EXPECT_FALSE(fixture.windows.isOpen(dialog));
        } else {
            EXPECT_EQ(message.text.find("File Saved"), std::string::npos) << message.text;
            EXPECT_NE(message.text.find(c.problem), std::string::npos) << message.text;
            EXPECT_EQ(message.icon, Dialogs::Icon::Warning);
            EXPECT_TRUE(fixture.windows.isOpen(dialog)) << "open for another try";
            // A refused name sends nothing to the device and writes nothing.
            if (!c.deviceFails) {
                EXPECT_FALSE(sentASave(fixture.device));
            }
            EXPECT_FALSE(fs::exists(fixture.folder.path() / "x.wav"));
            EXPECT_FALSE(fs::exists(music / "a" / "b.wav"));
        }
    }
}

TEST(SaveDialog, AfterTheRecorderClosedNothingIsSavedAndTheMessageSaysSo) {
    RecorderFixture fixture;
    recordOneSecondAndOpenTheDialog(fixture);
    fixture.windows.close(fixture.window());
    auto& dialog = fixture.recorder.saveDialog();
    dialog.nameBox().setText("late");
    dialog.saveButton().userClick();
    ASSERT_EQ(fixture.dialogs.shown.size(), 1u);
    EXPECT_EQ(fixture.dialogs.shown[0].text.find("File Saved"), std::string::npos);
    EXPECT_FALSE(fs::exists(fixture.musicFolder() / "late.wav"));
}

TEST(SaveDialog, OpensEmptyWithTheFocusOnTheNameAndOnceOnly) {
    RecorderFixture fixture;
    recordOneSecondAndOpenTheDialog(fixture);
    auto& dialog = fixture.recorder.saveDialog();
    EXPECT_EQ(dialog.window().caption(), "Save");
    EXPECT_EQ(dialog.initialFocus(), &dialog.nameBox());
    EXPECT_EQ(dialog.nameBox().text(), "");
    dialog.nameBox().setText("half typed");

    // Save on the recorder again: the open dialog comes to the front as it is.
    fixture.window().saveButton().userClick();
    EXPECT_EQ(dialog.nameBox().text(), "half typed");
    // Closed by its close box, it saves nothing and opens empty the next time.
    fixture.windows.close(dialog);
    fixture.window().saveButton().userClick();
    EXPECT_EQ(dialog.nameBox().text(), "");
    EXPECT_TRUE(fixture.dialogs.shown.empty());
    EXPECT_FALSE(sentASave(fixture.device));
}

} // namespace
} // namespace sylvane
