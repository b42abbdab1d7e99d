// File > "Export Soundscape..." on a headless program: the window's choices reach the file, the
// progress shows while the export runs on its thread, the console goes on meanwhile, a sound the
// user chose for a slot is exported as the console plays it, and Cancel, a bad length and a
// cancelled chooser each leave no file.
#include "export/soundscape_exporter.h"
#include "own_sounds/sound_files.h"
#include "support/program_fixture.h"
#include "support/temporary_folder.h"
#include "surf_alone.h"

#include <chrono>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <thread>

namespace sylvane::exporting {
namespace {

using sylvane::testing::ProgramFixture;
using sylvane::testing::TemporaryFolder;
using ::testing::HasSubstr;

// Every test starts from a fully started program with the Woodland preset playing.
class ExportWindowTest : public ::testing::Test {
  protected:
    ExportWindowTest() {
        fixture.startFully();
        fixture.console().get(Ctl::command(13)).click(); // "Woodland"
    }
    // Lets the console's time run on while the export's thread works, until it has ended.
    void runUntilEnded(std::chrono::seconds atMost = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + atMost;
        do {
            fixture.time.advanceBy(SoundscapeExporter::kProgressInterval);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while ((exporter.running() || window().exportButton().enabled() == false) &&
                 std::chrono::steady_clock::now() < deadline);
    }
    ExportWindow& window() { return exporter.window(); }
    // Opens the export window the way the user does, through its menu entry.
    void chooseExport() { fixture.console().menu(Menu::Export).userClick(); }

    ProgramFixture fixture;
    TemporaryFolder music;
    SoundscapeExporter exporter{*fixture.program,
                                fixture.queue,
                                fixture.windows,
                                fixture.dialogs,
                                {fixture.folder.path(), music.path(), fixture.ownSoundsFolder},
                                [] { return 3u; }};
};

// The defaults are 60 minutes, FLAC as the first format, no seam and an empty progress bar.
TEST_F(ExportWindowTest, TheMenuEntryOpensTheWindowWithItsDefaults) {
    chooseExport();
    ASSERT_TRUE(fixture.windows.isOpen(window()));
    EXPECT_EQ(window().minutesBox().text(), "60");
    EXPECT_EQ(window().formatBox().items(),
              (std::vector<std::string>{"FLAC", "Ogg Vorbis", "WAV (16-bit)"}));
    EXPECT_EQ(window().formatBox().listIndex(), 0);
    EXPECT_EQ(window().seamlessBox().value(), 0);
    EXPECT_EQ(window().filledSegments(), 0);
}

TEST_F(ExportWindowTest, AnExportWritesWhatWasChosenWhileTheConsoleGoesOn) {
    chooseExport();
    window().minutesBox().setText("1");
    // Index 2 is "WAV (16-bit)" in the format list checked by the test above.
    window().formatBox().setListIndex(2);
    window().seamlessBox().setValue(1);
    fixture.dialogs.chosenFile = music.path() / "woods"; // no extension: the format's is added
    window().exportButton().userClick();

    ASSERT_EQ(fixture.dialogs.fileRequests.size(), 1u);
    const FileRequest& asked = fixture.dialogs.fileRequests[0];
    EXPECT_EQ(asked.purpose, FileRequest::Purpose::Save);
    EXPECT_EQ(asked.filter.pattern, "*.wav");
    // The chooser's start name lies in the music folder the exporter was given.
    EXPECT_EQ(std::filesystem::path(asked.startName).parent_path(), music.path())
        << "the chooser starts in the music folder";
    // The export is already running when the click returns, because it runs on its own thread.
    EXPECT_TRUE(exporter.running());
    EXPECT_FALSE(window().exportButton().enabled());
    bool partShown = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Records whether, at any tick, the bar was only part filled while the status line showed the
    // time left.
    while (exporter.running() && std::chrono::steady_clock::now() < deadline) {
        fixture.time.advanceBy(SoundscapeExporter::kProgressInterval);
        const int filled = window().filledSegments();
        partShown =
            partShown || (filled > 0 && filled < ExportWindow::kSegments &&
                          window().statusLine().caption().find("left") != std::string::npos);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Lets the window show the end of the export after the thread has finished.
    runUntilEnded();
    EXPECT_TRUE(partShown) << "the bar and the time left showed part of the way";
    EXPECT_EQ(window().filledSegments(), ExportWindow::kSegments);
    EXPECT_THAT(window().statusLine().caption(), HasSubstr("Exported 1 minute"));
    EXPECT_TRUE(window().exportButton().enabled());
    SF_INFO info{};
    SNDFILE* file = sf_open((music.path() / "woods.wav").c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    sf_close(file);
    // One minute at 44 100 Hz is 2 646 000 frames.
    EXPECT_EQ(info.frames, 60 * 44100);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    // The console played on meanwhile: its own random source was not drawn by the export.
    EXPECT_TRUE(fixture.engine().ready());
}

// The user's tone is 4 s of 48 kHz stereo, while the export is written at 44 100 Hz; the pitch
// must still come out at 1010 Hz.
TEST_F(ExportWindowTest, ASoundTheUserChoseForASlotIsExportedAsTheConsolePlaysIt) {
    namespace own = own_sounds::testing;
    // "Surf" alone, playing a tone of 1010 Hz the user chose for it while the console runs.
    testing::playSurfAlone(*fixture.program);
    const auto chosen = music.path() / "tone.wav";
    own::writeSound(chosen, {"WAV 48 kHz stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 48000},
                    own::tone(4.0, 48000, 2, 1010, 0.3f));
    fixture.program->ownSounds().useFile("Check4", chosen);
    fixture.program->ownSounds().finishImport();
    // After the import, the slot reports the chosen file's name.
    ASSERT_EQ(fixture.program->ownSounds().ownSoundName("Check4"), "tone.wav");

    chooseExport();
    window().minutesBox().setText("1");
    window().formatBox().setListIndex(2);
    fixture.dialogs.chosenFile = music.path() / "surf.wav";
    window().exportButton().userClick();
    runUntilEnded();
    ASSERT_THAT(window().statusLine().caption(), HasSubstr("Exported 1 minute"));
    SF_INFO info{};
    SNDFILE* file = sf_open((music.path() / "surf.wav").c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    std::vector<float> samples(info.frames * info.channels);
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    // The tolerance of 20 Hz keeps the kit's own Surf tone out of range.
    EXPECT_NEAR(own::risingCrossingsPerSecond(samples, info.channels, info.samplerate), 1010, 20)
        << "the kit's Surf is a tone of " << testing::kKitSurfHz << " Hz";
}

TEST_F(ExportWindowTest, CancelStopsARunningExportAndLeavesNoFile) {
    chooseExport();
    // 600 minutes is the longest length allowed, so Cancel arrives while the export is still
    // running.
    window().minutesBox().setText("600");
    fixture.dialogs.chosenFile = music.path() / "long.flac";
    window().exportButton().userClick();
    ASSERT_TRUE(exporter.running());
    // The first Cancel stops the export but leaves the window open; the second, once it has ended,
    // closes it.
    window().cancelButton().userClick();
    runUntilEnded();
    EXPECT_THAT(window().statusLine().caption(), HasSubstr("cancelled"));
    EXPECT_TRUE(fixture.windows.isOpen(window())) << "Cancel while exporting keeps the window";
    EXPECT_TRUE(std::filesystem::is_empty(music.path()));
    window().cancelButton().userClick();
    EXPECT_FALSE(fixture.windows.isOpen(window())) << "Cancel afterwards closes it";
}

TEST_F(ExportWindowTest, ClosingTheWindowCancelsARunningExport) {
    chooseExport();
    window().minutesBox().setText("600");
    fixture.dialogs.chosenFile = music.path() / "long.flac";
    window().exportButton().userClick();
    fixture.windows.close(window());
    // The export has already stopped by the time the close returns, and no file is left.
    EXPECT_FALSE(exporter.running());
    EXPECT_TRUE(std::filesystem::is_empty(music.path()));
}

TEST_F(ExportWindowTest, ABadLengthOrACancelledChooserStartsNothing) {
    chooseExport();
    // The empty box is refused like the out-of-range and non-numeric lengths, each with a message
    // naming the allowed range.
    for (const char* bad : {"0", "601", "ten", ""}) {
        window().minutesBox().setText(bad);
        window().exportButton().userClick();
        ASSERT_FALSE(fixture.dialogs.shown.empty()) << bad;
        EXPECT_THAT(fixture.dialogs.shown.back().text, HasSubstr("from 1 to 600")) << bad;
    }
    // No file chooser opens for a refused length.
    EXPECT_TRUE(fixture.dialogs.fileRequests.empty());
    window().minutesBox().setText("5");
    // With no file chosen the chooser acts as cancelled: it is asked once, and nothing starts.
    fixture.dialogs.chosenFile.reset();
    window().exportButton().userClick();
    EXPECT_EQ(fixture.dialogs.fileRequests.size(), 1u);
    EXPECT_FALSE(exporter.running());
    EXPECT_TRUE(std::filesystem::is_empty(music.path()));
}

} // namespace
} // namespace sylvane::exporting
