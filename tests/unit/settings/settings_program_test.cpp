// The settings file through the whole program: written by the closing sequence, read back by the
// deferred initialiser of the next run, on virtual time with the offline output.
#include "settings/settings_lines.h"
#include "support/captured_stderr.h"
#include "support/named_controls.h"
#include "support/program_fixture.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

namespace sylvane {
namespace {

using testing::CapturedStderr;
using testing::channel;
using testing::contentsOf;
using testing::kFirstRunLine;
using testing::ProgramFixture;
using testing::randomSound;
using testing::TemporaryFolder;
using testing::valuesOf;

namespace fs = std::filesystem;

// Each test makes its own SettingsPlace, so the temporary folder and the settings file inside it
// last only as long as that test.
struct SettingsPlace {
    // The file member below is built from config's path, so config must stay declared first,
    // because members are initialised in declaration order.
    TemporaryFolder config;
    // The program's own folder inside the configuration folder does not exist yet.
    fs::path file = config.path() / "sylvane-lite" / "settings.txt";
};

// A program run that starts with the settings file, lets `use` work the console and closes.
template <typename Use>
void runProgram(const fs::path& settingsFile, Use use) {
    // The fixture reads settingsFile when it starts, and the close below writes it back, so a test
    // that inspects the file must do so after runProgram returns.
    ProgramFixture fixture({}, {"Offline output"}, settingsFile);
    use(fixture);
    // The close runs here rather than inside `use`, so every run ends by writing the settings
    // line, even when `use` only looks.
    fixture.program->close();
}

// With no file, and not even its folder, the start must print nothing and leave Surf unticked. The
// close must then create the folder and write exactly kFirstRunLine.
TEST(SettingsFile, WithoutAFileTheStartIsQuietAndTheCloseWritesTheFirstRunLine) {
    SettingsPlace place;
    runProgram(place.file, [](ProgramFixture& fixture) {
        // Only what is printed while this object lives, from the start onward, is checked.
        CapturedStderr errors;
        fixture.startFully();
        EXPECT_EQ(errors.text(), "");
        EXPECT_EQ(channel(fixture.console(), "Surf").box.value(), 0);
    });
    EXPECT_EQ(contentsOf(place.file), kFirstRunLine);
}

// The first run sets one value of each kind the line holds. The second run checks that each comes
// back, and its close must write the same line again.
TEST(SettingsFile, AConsoleComesBackAsItWasClosedWithItsColoursOnEveryCaption) {
    SettingsPlace place;
    // The line stores a colour with red in the low byte. So back 0x12,0x34,0x56 becomes 0x563412 =
    // 5649426, and text 0xFF,0xC0,0x10 becomes 0x10C0FF = 1097983, the first two values checked
    // below.
    const Colour back{0x12, 0x34, 0x56}, text{0xFF, 0xC0, 0x10};
    runProgram(place.file, [&](ProgramFixture& fixture) {
        fixture.startFully();
        Console& console = fixture.console();
        channel(console, "Surf").box.setValue(1);
        channel(console, "Night").box.setValue(1);
        channel(console, "Light Rain").box.setValue(2);
        randomSound(console, "Thunder").slider.setValue(1800);
        randomSound(console, "Fire").slider.setValue(0);
        randomSound(console, "Rooster").slider.setValue(20);
        randomSound(console, "Cork Pop").slider.setValue(20);
        randomSound(console, "Crow").slider.setValue(300);
        // The 2 picks the second "Ships Horn", whose slider fills the last value of the line,
        // HScroll42.
        randomSound(console, "Ships Horn", 2).slider.setValue(1999);
        // Muted: every volume slider at its lowest.
        console.get(Ctl::Mute).userClick();
        // The user's colours, where the line takes them from.
        console.window().setBackColour(back);
        // Label12 is the caption whose fore colour fills value 2, as the message "value 2
        // (Label12)" in the bad-value table also shows.
        console.findControl("Label12")->setForeColour(text);
    });
    const std::string closed = contentsOf(place.file);
    const auto values = valuesOf(closed);
    // The assert stops the test before the indexed checks when the line does not hold 60 values.
    // Indexes count from 0, so index 28 is value 29.
    ASSERT_EQ(values.size(), 60u) << closed;
    EXPECT_EQ(values[0], "5649426") << "0x563412: red in the low byte";
    EXPECT_EQ(values[1], "1097983");
    EXPECT_EQ(values[2], "0") << "HScroll1, Fire";
    EXPECT_EQ(values[7], "1800") << "HScroll7, Thunder";
    // Indexes 22 to 24 are values 23 to 25, the volume sliders HScroll3, HScroll22 and scrlVol,
    // all at their lowest after Mute.
    EXPECT_EQ(values[22], "-3000");
    EXPECT_EQ(values[23], "-3000");
    EXPECT_EQ(values[24], "-3000");
    EXPECT_EQ(values[28], "1") << "Check4, Surf";
    EXPECT_EQ(values[31], "2") << "Check7, Light Rain";
    EXPECT_EQ(values[33], "1") << "Check9, Night";
    EXPECT_EQ(values[42], "300") << "HScroll25, Crow";
    EXPECT_EQ(values[45], "20") << "HScroll28";
    EXPECT_EQ(values[46], "20") << "HScroll29";
    EXPECT_EQ(values[59], "1999") << "HScroll42, the second Ships Horn";

    // The second run starts from the file just written and waits 10 ms after startFully before
    // anything is checked.
    runProgram(place.file, [&](ProgramFixture& fixture) {
        CapturedStderr errors;
        fixture.startFully();
        fixture.time.advanceBy(10);
        EXPECT_EQ(errors.text(), "");
        Console& console = fixture.console();
        // The one back colour from value 1 must reach the window, a channel box and the Dynamic
        // control alike.
        for (Control* control : {static_cast<Control*>(&console.window()),
                                 static_cast<Control*>(&console.get(Ctl::channel(7))),
                                 static_cast<Control*>(&console.get(Ctl::Dynamic))})
            EXPECT_EQ(control->backColour(), back) << control->name();
        // The one fore colour taken from Label12 must come back on every caption listed, check
        // boxes and the first and last Label1 entries included.
        for (const char* name : {"Label2", "Label3", "Label9", "Label10", "Label12", "Label14",
                                 "dynamic", "Label1(0)", "Label1(19)", "Check1", "Check15"})
            EXPECT_EQ(console.findControl(name)->foreColour(), text) << name;
        EXPECT_EQ(console.get(Ctl::bank2Caption(4)).foreColour(), text)
            << "the second bank follows the first";
        // The muted level comes back in the engine, not only on the sliders: Surf's loop and the
        // crow both stand at -3000, and Night's loop plays.
        EXPECT_EQ(fixture.engine().volume(channel(console, "Surf").loopEntry), -3000);
        EXPECT_EQ(fixture.engine().volume(randomSound(console, "Crow").entry), -3000);
        EXPECT_TRUE(fixture.engine().isPlaying(channel(console, "Night").loopEntry));
    });
    // Comparing with the whole first line shows that a load followed by a close changes nothing.
    EXPECT_EQ(contentsOf(place.file), closed) << "the next close writes the same line";
}

TEST(SettingsFile, SurfAndTheCrowComeBackOnceTheEngineHasLoaded) {
    SettingsPlace place;
    runProgram(place.file, [](ProgramFixture& fixture) {
        fixture.startFully();
        Console& console = fixture.console();
        channel(console, "Surf").box.setValue(1);
        console.get(Ctl::RandomVolume).setValue(-1200);
        randomSound(console, "Crow", 2).slider.setValue(300);
    });

    runProgram(place.file, [](ProgramFixture& fixture) {
        // The console can be reached before createAndStart, so the handles taken here are the
        // controls the settings are applied to.
        Console& console = fixture.console();
        const auto surf = channel(console, "Surf");
        const auto crow = randomSound(console, "Crow", 2);
        fixture.createAndStart();
        ASSERT_TRUE(fixture.engine().ready());
        EXPECT_EQ(surf.box.value(), 1);
        EXPECT_FALSE(fixture.engine().isPlaying(surf.loopEntry)) << "not before the resume pass";
        EXPECT_TRUE(crow.timer.enabled()) << "armed while the settings were applied";
        // 510 ms more takes the run past the resume pass that starts Surf's loop. The crow's
        // volume then shows that RandomVolume's -1200 came back.
        fixture.time.advanceBy(510);
        EXPECT_TRUE(fixture.engine().isPlaying(surf.loopEntry));
        EXPECT_EQ(fixture.engine().volume(crow.entry), -1200) << "random sounds 12 dB down";
        // The crow's first interval is below 4000 + 300 ms.
        fixture.time.advanceBy(4500);
        // After 510 + 4500 = 5010 ms in all, past the 4300 ms bound, a position above 0 shows the
        // crow's entry has played.
        EXPECT_GT(fixture.engine().position(crow.entry), 0) << "the crow has sounded";
    });
}

// A line where Surf is ticked and the crow set, so a half-applied file would show.
std::string aGoodLine() {
    // withValue counts from 1: value 29 is Check4 (Surf) and value 43 is HScroll25 (Crow).
    return testing::withValue(testing::withValue(kFirstRunLine, 29, "1"), 43, "300");
}

// One case of the table: `what` names it in SCOPED_TRACE, `contents` is written to the file as is,
// and `message` need only appear somewhere inside the stderr line.
struct BadFile {
    std::string what;
    std::string contents;
    const char* message; // what the one line on stderr says about it
};

// A good line with one value replaced, and what the line on stderr says about it.
struct BadValue {
    // Counts from 1, as withValue takes it.
    int number;
    const char* value;
    const char* message;
};

std::vector<BadFile> badFiles() {
    const std::string good = aGoodLine();
    auto values = valuesOf(good);
    // Dropping the last value gives a line that ends early, with 59 values. The 61-value case
    // instead appends one more 2000 to all 60.
    const auto fiftyNine = std::vector<std::string>(values.begin(), values.end() - 1);
    std::vector<BadFile> files{
        {"59 values", testing::joined(fiftyNine, ",") + "\r\n", "ends after value 59 of 60"},
        {"61 values", testing::joined(values, ",") + ",2000\r\n", "has 61 values"},
        {"an empty file", "", "the file is empty"},
        {"a 1 MB line", std::string(1 << 20, '1') + "\r\n", "larger than 65536 bytes"},
    };
    // Each entry differs from the good line in one value only. So its message must name that
    // value, its control, the text found and, where there is one, the range it misses.
    const BadValue badValues[] = {
        {10, "x", "value 10 (HScroll9) is \"x\", not an integer"},
        {3, "1.5", "value 3 (HScroll1) is \"1.5\", not an integer"},
        {12, "", "value 12 (HScroll11) is empty"},
        {7, "2001", "value 7 (HScroll6) is \"2001\", outside 0 to 2000"},     // a frequency slider
        {46, "19", "value 46 (HScroll28) is \"19\", outside 20 to 2000"},     // its left end is 20
        {25, "-3001", "value 25 (scrlVol) is \"-3001\", outside -3000 to 0"}, // a volume
        {30, "3", "value 30 (Check5) is \"3\", outside 0 to 2"},              // a check box
        // A plus sign; then numbers beyond 64 bits and beyond a colour's 24 bits, a negative
        // colour and a system colour past the last role.
        {24, "+0", "value 24 (HScroll22) is \"+0\""},
        {4, "99999999999999999999",
         "value 4 (HScroll2) is \"99999999999999999999\", outside 0 to 2000"},
        {1, "16777216", "value 1 (frmMain) is \"16777216\", not a colour"},
        {2, "-1", "value 2 (Label12) is \"-1\", not a colour"},
        {1, "-2147483617", "value 1 (frmMain) is \"-2147483617\", not a colour"},
    };
    // The label reads, for example, value 10 as "x", and the contents are the good line with value
    // 10 replaced.
    for (const BadValue& bad : badValues)
        files.push_back({"value " + std::to_string(bad.number) + " as \"" + bad.value + "\"",
                         testing::withValue(good, bad.number, bad.value), bad.message});
    return files;
}

// The good line has Surf ticked, so Surf not playing 10 ms after the start shows that no part of a
// bad file was applied.
TEST(SettingsFile, ABadFileIsIgnoredWholeWithOneLineOnStderr) {
    for (const BadFile& bad : badFiles()) {
        SCOPED_TRACE(bad.what);
        SettingsPlace place;
        testing::writeFile(place.file, bad.contents);
        runProgram(place.file, [&](ProgramFixture& fixture) {
            CapturedStderr errors;
            fixture.startFully();
            fixture.time.advanceBy(10);
            const auto lines = errors.lines();
            // There must be exactly one stderr line. It names the file's path and the fault, and
            // it stays under 300 characters, so the 1 MB case cannot print its line in full.
            ASSERT_EQ(lines.size(), 1u) << errors.text();
            EXPECT_NE(lines[0].find(place.file.string()), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find(bad.message), std::string::npos) << lines[0];
            EXPECT_LT(lines[0].size(), 300u);
            EXPECT_FALSE(fixture.engine().isPlaying(channel(fixture.console(), "Surf").loopEntry));
        });
        // The close then overwrites the bad file with the first-run line.
        EXPECT_EQ(contentsOf(place.file), kFirstRunLine) << "the console was as on a first run";
    }
}

// This test checks the same line with no fault, so a bad file being ignored cannot pass merely
// because every line is ignored.
TEST(SettingsFile, TheGoodLineOfTheBadFileTableIsReadAndApplied) {
    // The bad files above differ from this line in one place each.
    SettingsPlace place;
    testing::writeFile(place.file, aGoodLine());
    runProgram(place.file, [](ProgramFixture& fixture) {
        CapturedStderr errors;
        fixture.startFully();
        fixture.time.advanceBy(10);
        EXPECT_EQ(errors.text(), "");
        EXPECT_TRUE(fixture.engine().isPlaying(channel(fixture.console(), "Surf").loopEntry));
    });
    // The good line is written back unchanged.
    EXPECT_EQ(contentsOf(place.file), aGoodLine());
}

} // namespace
} // namespace sylvane
