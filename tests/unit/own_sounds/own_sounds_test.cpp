// The user's own sounds in the whole program: a chosen or dropped file plays in its slot at once,
// and again after a restart; "Use the Original Sound" brings the kit's back and removes the copy;
// every bad file or folder is told and changes nothing; a stored sound gone missing falls back to
// the kit's with one line on stderr.
#include "audio/catalogue_table.h"
#include "own_sounds/own_sounds.h"
#include "own_sounds/slot_file.h"
#include "own_sounds/sound_files.h"
#include "support/captured_stderr.h"
#include "support/named_controls.h"
#include "support/program_fixture.h"
#include "support/temporary_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sndfile.h>

namespace sylvane::own_sounds {
namespace {

using sylvane::testing::CapturedStderr;
using sylvane::testing::ProgramFixture;
using sylvane::testing::TemporaryFolder;
using namespace own_sounds::testing;

constexpr int kSurf = 4; // the loop of Check4 "Surf"
const SoundFormat kWav{"WAV 48 kHz stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 48000};

// A recording of the user's: seconds of swelling stereo noise as a WAV file in the folder.
std::filesystem::path writeRecording(const std::filesystem::path& folder, const std::string& name,
                                     double seconds = 2.0) {
    writeSound(folder / name, kWav, swellingNoise(seconds, 48000, 2, 0.05f, 3));
    return folder / name;
}

// A program whose own sounds live in a folder that outlasts it, so a second one is its restart.
struct RunningProgram {
    explicit RunningProgram(const std::filesystem::path& sounds)
        : fixture({}, {"Offline output"}, {}, sounds) {
        fixture.startFully();
    }
    OwnSounds& own() { return fixture.program->ownSounds(); }
    Control& surfBox() { return *fixture.console().findControl("Check4"); }
    std::int64_t surfFrames() { return fixture.engine().buffer(kSurf)->frames(); }
    ProgramFixture fixture;
};

// The loud end of what the offline output rendered over a stretch of time.
float loudestHeard(ProgramFixture& fixture, std::int64_t ms) {
    fixture.output.clearRendered();
    fixture.output.keepRendered(true);
    fixture.time.advanceBy(ms);
    fixture.output.keepRendered(false);
    float loudest = 0.0f;
    for (float sample : fixture.output.rendered())
        loudest = std::max(loudest, std::fabs(sample));
    return loudest;
}

std::string slotFileText(const std::filesystem::path& sounds) {
    std::ifstream in(sounds / kSlotFileName);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::set<std::string> filesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(folder, ignored))
        names.insert(file.path().filename().string());
    return names;
}

TEST(OwnSounds, AChosenSoundPlaysInItsSlotAndAgainAfterARestartUntilTheOriginalIsBack) {
    TemporaryFolder place;
    const auto sounds = place.path() / "sounds";
    const auto rain = writeRecording(place.path(), "My Rain.wav", 4.0);
    std::int64_t ownFrames = 0;
    {
        RunningProgram run(sounds);
        const std::int64_t kitFrames = run.surfFrames();
        run.fixture.dialogs.chosenFile = rain;
        const std::vector<ContextEntry> menu = run.own().contextMenu("Check4");
        ASSERT_EQ(menu.size(), 1u) << "no own sound yet: nothing to restore";
        EXPECT_EQ(menu[0].text, "Use My Own Sound...");
        menu[0].run();
        ASSERT_EQ(run.fixture.dialogs.fileRequests.size(), 1u);
        EXPECT_EQ(run.fixture.dialogs.fileRequests[0].startName,
                  (run.fixture.folder.path() / "Music").string());
        EXPECT_TRUE(run.own().busy()) << "the import runs off the interface thread";
        run.own().finishImport();
        EXPECT_FALSE(run.own().busy());
        EXPECT_TRUE(run.fixture.dialogs.shown.empty());

        ownFrames = run.surfFrames();
        EXPECT_NE(ownFrames, kitFrames);
        // Four seconds at the mix rate, less the quarter of them blended into the start.
        EXPECT_NEAR(ownFrames, 3 * 44100, 50);
        EXPECT_EQ(run.surfBox().caption(), "Surf");
        EXPECT_EQ(run.surfBox().toolTip(), "Your sound: My Rain.wav");
        EXPECT_EQ(run.surfBox().accessibleDescription(), "Your sound: My Rain.wav");
        EXPECT_EQ(run.own().contextMenu("Check4").size(), 2u);
        run.fixture.console().get(Ctl::channel(4)).setValue(1);
        EXPECT_GT(loudestHeard(run.fixture, 300), 0.01f);
    }
    {
        RunningProgram restarted(sounds);
        EXPECT_EQ(restarted.surfFrames(), ownFrames);
        EXPECT_EQ(restarted.surfBox().toolTip(), "Your sound: My Rain.wav");
        const std::vector<ContextEntry> menu = restarted.own().contextMenu("Check4");
        ASSERT_EQ(menu.size(), 2u);
        EXPECT_EQ(menu[1].text, "Use the Original Sound");
        menu[1].run();
        EXPECT_NE(restarted.surfFrames(), ownFrames);
        EXPECT_EQ(restarted.surfBox().toolTip(), "");
        EXPECT_EQ(restarted.surfBox().accessibleDescription(),
                  std::string("Background sound: tick to play it, untick to stop it"));
        EXPECT_EQ(filesIn(sounds), std::set<std::string>{kSlotFileName}) << "the copy is gone";
    }
    RunningProgram third(sounds);
    EXPECT_EQ(third.surfBox().toolTip(), "");
}

TEST(OwnSounds, ADroppedFileOnARandomSoundsCaptionReplacesItsOneShot) {
    TemporaryFolder place;
    const auto chirp = place.path() / "chirp.flac";
    writeSound(chirp, {"FLAC", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 22050},
               tone(0.3, 22050, 1, 1500.0, 0.2f));
    RunningProgram run(place.path() / "sounds");
    const int sparrow = sylvane::testing::randomSound(run.fixture.console(), "Sparrow").entry;
    run.own().fileDropped("Label1(6)", chirp);
    run.own().finishImport();
    EXPECT_NEAR(run.fixture.engine().buffer(sparrow)->frames(), 0.3 * 44100, 20) << "no crossfade";
    EXPECT_EQ(run.fixture.console().get(Ctl::bank1Caption(6)).toolTip(), "Your sound: chirp.flac");
    EXPECT_EQ(run.fixture.console().get(Ctl::bank1Caption(6)).caption(), "Sparrow");
}

// Everything a bad import could have changed.
struct Snapshot {
    std::string slotFile;
    std::set<std::string> stored;
    const audio::SampleBuffer* surf;
    std::string toolTip;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot snapshot(RunningProgram& run, const std::filesystem::path& sounds) {
    return {slotFileText(sounds), filesIn(sounds), run.fixture.engine().buffer(kSurf).get(),
            run.surfBox().toolTip()};
}

TEST(OwnSounds, EveryBadFileIsToldAndChangesNothing) {
    TemporaryFolder place;
    const auto sounds = place.path() / "sounds";
    const auto rain = writeRecording(place.path(), "rain.wav");
    RunningProgram run(sounds);
    run.own().useFile("Check4", rain); // an own sound already set, which must stay
    run.own().finishImport();
    for (const BadFile& bad : badFiles()) {
        const std::filesystem::path file = bad.make(place.path());
        const Snapshot before = snapshot(run, sounds);
        run.fixture.dialogs.shown.clear();
        run.own().useFile("Check4", file);
        run.own().finishImport();
        ASSERT_EQ(run.fixture.dialogs.shown.size(), 1u) << bad.what;
        EXPECT_EQ(run.fixture.dialogs.shown[0].title, "Use My Own Sound");
        EXPECT_NE(run.fixture.dialogs.shown[0].text.find(file.filename().string()),
                  std::string::npos);
        EXPECT_NE(run.fixture.dialogs.shown[0].text.find(bad.problem), std::string::npos)
            << run.fixture.dialogs.shown[0].text;
        EXPECT_EQ(snapshot(run, sounds), before) << bad.what;
    }
}

// The file chosen for Surf and its import finished: refused in one message that tells `told`, and
// the kit's Surf still in its place.
void expectSurfImportRefused(RunningProgram& run, const std::filesystem::path& file,
                             const char* told) {
    const auto* kit = run.fixture.engine().buffer(kSurf).get();
    run.own().useFile("Check4", file);
    run.own().finishImport();
    ASSERT_EQ(run.fixture.dialogs.shown.size(), 1u);
    EXPECT_NE(run.fixture.dialogs.shown[0].text.find(told), std::string::npos)
        << run.fixture.dialogs.shown[0].text;
    EXPECT_EQ(run.fixture.engine().buffer(kSurf).get(), kit);
}

TEST(OwnSounds, AFolderThatCannotBeWrittenIsToldAndChangesNothing) {
    TemporaryFolder place;
    const auto rain = writeRecording(place.path(), "rain.wav");
    // No folder can be made where a file stands.
    std::ofstream(place.path() / "data") << "a file";
    {
        RunningProgram run(place.path() / "data" / "sounds");
        expectSurfImportRefused(run, rain, "cannot be kept");
    }
    // The sound can be stored but its map cannot be written: the stored copy goes again.
    const auto sounds = place.path() / "sounds";
    std::filesystem::create_directories(sounds / kSlotFileName);
    RunningProgram run(sounds);
    expectSurfImportRefused(run, rain, "cannot be written");
    EXPECT_EQ(filesIn(sounds), std::set<std::string>{kSlotFileName});
    EXPECT_EQ(run.surfBox().toolTip(), "");
}

TEST(OwnSounds, AStoredSoundMissingOrDamagedAtStartUpFallsBackWithOneLine) {
    for (bool damaged : {false, true}) {
        TemporaryFolder place;
        const auto sounds = place.path() / "sounds";
        const auto rain = writeRecording(place.path(), "rain.wav");
        std::int64_t kitFrames = 0;
        {
            RunningProgram run(sounds);
            kitFrames = run.surfFrames();
            run.own().useFile("Check4", rain);
            run.own().finishImport();
        }
        for (const std::string& name : filesIn(sounds)) {
            if (name == kSlotFileName) continue;
            if (damaged)
                std::ofstream(sounds / name, std::ios::trunc) << "no longer a sound";
            else
                std::filesystem::remove(sounds / name);
        }
        CapturedStderr stderrText;
        RunningProgram restarted(sounds);
        EXPECT_TRUE(restarted.fixture.engine().ready());
        EXPECT_TRUE(restarted.fixture.dialogs.shown.empty());
        EXPECT_EQ(restarted.surfFrames(), kitFrames);
        EXPECT_EQ(restarted.surfBox().toolTip(), "");
        ASSERT_EQ(stderrText.lines().size(), 1u) << stderrText.text();
        EXPECT_NE(stderrText.text().find("\"rain.wav\" is missing or damaged"), std::string::npos);
    }
}

} // namespace
} // namespace sylvane::own_sounds
