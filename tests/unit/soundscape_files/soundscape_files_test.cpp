// Saving and loading soundscape files: every value travels through a real file and back, the
// saved line is exactly the format, a load of what the console already holds restarts nothing,
// the choosers share one remembered name, cancelling touches nothing, a failed save keeps the
// earlier file, and a load plays at the volumes its sliders show.
#include "audio/volume_groups.h"
#include "console/channel_table.h"
#include "soundscape_files/soundscape_files_fixture.h"
#include "support/file_size_limit.h"
#include "support/named_controls.h"

namespace sylvane {
namespace {

using testing::channel;
using testing::fileText;
using testing::randomSound;
using testing::SoundscapeFilesTest;
using testing::stateOf;
using testing::writeFile;

// Every value a file carries, set to something distinct, then read back.
struct ConsoleValues {
    // Slider n sits at index n - 1 and the background volume is always the last element; of() and
    // putOnto() both depend on that layout, so they must change together.
    std::vector<int> sliders; // HScroll1 to HScroll42, then scrlVol
    // Index n - 1 holds the value of channel box n.
    std::vector<int> boxes;   // Check1 to Check15
    std::string alarmTime;
    // The text colour is read from the first bank-1 caption only; the tests check separately that
    // a load spreads it to the other captions and boxes.
    Colour back, text;

    // Reads the same controls that putOnto() writes, so comparing two snapshots compares every
    // value a file carries; the spatial option is left out because files do not hold it.
    static ConsoleValues of(Console& console) {
        ConsoleValues values;
        for (int n = 1; n <= Console::kSliders; ++n)
            values.sliders.push_back(console.get(Ctl::slider(n)).value());
        values.sliders.push_back(console.get(Ctl::BackgroundVolume).value());
        for (int n = 1; n <= Console::kChannels; ++n)
            values.boxes.push_back(console.get(Ctl::channel(n)).value());
        values.alarmTime = console.get(Ctl::AlarmBox).text();
        values.back = console.window().backColour().value();
        values.text = console.get(Ctl::bank1Caption(1)).foreColour().value();
        return values;
    }
    // Writes the values back through the controls' own setters, in the order the snapshot holds
    // them: the sliders, the background volume, the boxes, the alarm text, and then the two
    // colours.
    void putOnto(Console& console) const {
        for (int n = 1; n <= Console::kSliders; ++n)
            console.get(Ctl::slider(n)).setValue(sliders[static_cast<size_t>(n - 1)]);
        console.get(Ctl::BackgroundVolume).setValue(sliders.back());
        for (int n = 1; n <= Console::kChannels; ++n)
            console.get(Ctl::channel(n)).setValue(boxes[static_cast<size_t>(n - 1)]);
        console.get(Ctl::AlarmBox).setText(alarmTime);
        console.window().setBackColour(back);
        console.get(Ctl::bank1Caption(1)).setForeColour(text);
    }
    // The defaulted comparison checks member by member and compares the vectors element by
    // element, so a single moved slider makes two snapshots unequal.
    friend bool operator==(const ConsoleValues&, const ConsoleValues&) = default;
};

// Each slider gets 20 + (n * 37 + seed) % 1980, which falls in 20 to 1999. That fits every
// slider's range, including the Rooster's lower end of 20. For example, seed 1 gives slider 1 the
// value 58 and slider 7 the value 280. Boxes alternate with the parity of n + seed, so consecutive
// seeds give opposite boxes.
ConsoleValues distinctValues(int seed) {
    ConsoleValues values;
    for (int n = 1; n <= Console::kSliders; ++n)
        values.sliders.push_back(20 + (n * 37 + seed) % 1980);
    // The volume sliders only accept -3000 to 0, so the generic value is replaced with a multiple
    // of -100 from 0 to -2900; seed 1 gives -100 here.
    values.sliders[2] = -100 * (seed % 30);              // HScroll3
    values.sliders[21] = -100 * ((seed + 7) % 30);       // HScroll22
    values.sliders.push_back(-100 * ((seed + 13) % 30)); // scrlVol
    for (int n = 1; n <= Console::kChannels; ++n)
        values.boxes.push_back((n + seed) % 2);
    // The comma inside the text checks that a quoted field is not split on load; seed 1 gives
    // "06:11, not Sundays".
    values.alarmTime = "06:" + std::to_string(10 + seed) + ", not Sundays";
    // The first component follows the seed, so two different seeds below 256 never give the same
    // colour.
    values.back = Colour{std::uint8_t(seed), 0x12, 0xFE};
    values.text = Colour{0xAB, std::uint8_t(seed * 3), 0x01};
    return values;
}

TEST_F(SoundscapeFilesTest, SavingThenLoadingGivesBackEverySixtyTwoValues) {
    const auto saved = distinctValues(1);
    saved.putOnto(console);
    // The option is set before the save and never reset, so the final check shows that a load
    // leaves it as it was.
    console.get(Ctl::Dynamic).setValue(1);
    alarm.armed = true;
    const auto path = folder / "round trip.txt";
    saveTo(path);
    ASSERT_TRUE(fixture.dialogs.shown.empty());

    distinctValues(2).putOnto(console);
    // This caption gets a colour of its own, so the load has to overwrite it from the file instead
    // of only setting the caption that of() reads.
    console.get(Ctl::bank2Caption(3)).setForeColour(Colour{1, 2, 3});
    // Disarming before the load shows that the "ON" handed to the alarm comes from the file and
    // not from the alarm's current state.
    alarm.armed = false;
    loadFrom(path);

    EXPECT_TRUE(fixture.dialogs.shown.empty());
    EXPECT_EQ(ConsoleValues::of(console), saved);
    // Each load calls the alarm exactly once, with the unquoted time text and the state word.
    ASSERT_EQ(alarm.fromFile.size(), 1u);
    EXPECT_EQ(alarm.fromFile[0], std::make_pair(saved.alarmTime, std::string("ON")));
    // The colours reach every caption and box they belong to, the bank-2 names included.
    for (int row = 0; row < Console::kRows; ++row) {
        EXPECT_EQ(console.get(Ctl::bank1Caption(row)).foreColour(), saved.text) << row;
        EXPECT_EQ(console.get(Ctl::bank2Caption(row)).foreColour(), saved.text) << row;
    }
    for (const char* name : {"Label2", "Label3", "Label9", "Label10", "Label12", "Label14"})
        EXPECT_EQ(console.findControl(name)->foreColour(), saved.text) << name;
    for (int n = 1; n <= Console::kChannels; ++n) {
        EXPECT_EQ(console.get(Ctl::channel(n)).foreColour(), saved.text) << n;
        EXPECT_EQ(console.get(Ctl::channel(n)).backColour(), saved.back) << n;
    }
    EXPECT_EQ(console.get(Ctl::Dynamic).foreColour(), saved.text);
    EXPECT_EQ(console.get(Ctl::Dynamic).backColour(), saved.back);
    EXPECT_EQ(console.get(Ctl::Dynamic).value(), 1) << "the spatial option is not in the file";
}

// Builds a console whose file line is known field by field: 21 sliders, the overall and background
// volumes, the alarm time and state, the two colours, 15 boxes, and then sliders 23 to 42, 62
// fields in all.
TEST_F(SoundscapeFilesTest, TheSavedLineForAKnownConsole) {
    randomSound(console, "Thunder").slider.setValue(1800);
    randomSound(console, "Blue Tail").slider.setValue(1920);
    console.get(Ctl::RandomVolume).setValue(-1200);
    console.get(Ctl::OverallVolume).setValue(-3000);
    console.get(Ctl::BackgroundVolume).setValue(-600);
    channel(console, "Thunder").box.setValue(1);
    channel(console, "Rain On Roof").box.setValue(1);
    console.get(Ctl::AlarmBox).setText(""); // an empty alarm box is an empty text
    alarm.armed = true;
    // The third component is written to the top byte, so 0x40 * 65536 gives the 4194304 in the
    // expected line, and white gives 16777215.
    console.window().setBackColour(Colour{0x00, 0x00, 0x40});
    console.get(Ctl::bank1Caption(1)).setForeColour(Colour{0xFF, 0xFF, 0xFF});
    const auto path = folder / "known.txt";
    saveTo(path);
    EXPECT_EQ(fileText(path),
              "2000,2000,-1200,2000,2000,2000,1800,"               // HScroll1 to 7
              "2000,2000,2000,2000,2000,2000,2000,"                // HScroll8 to 14
              "2000,2000,2000,2000,2000,2000,2000,"                // HScroll15 to 21
              "-3000,-600,\"\",\"ON\",4194304,16777215,"           // volumes, alarm, colours
              "0,0,0,0,0,0,0,1,0,0,0,0,1,0,0,"                     // Check1 to 15
              "2000,2000,2000,2000,2000,2000,2000,2000,2000,2000," // HScroll23 to 32
              "2000,2000,2000,2000,2000,2000,2000,2000,1920,2000\r\n");
}

TEST_F(SoundscapeFilesTest, AGreyedBoxIsSavedAsOffSoThatTheFileLoadsAgain) {
    const auto saved = distinctValues(1);
    saved.putOnto(console);
    // A box at 2 can only be rejected on load, since a box field must be 0 or 1; the save has to
    // write it as 0 for its own file to load again.
    console.get(Ctl::channel(2)).setValue(2); // as a settings file may leave it
    const auto path = folder / "greyed.txt";
    saveTo(path);
    distinctValues(2).putOnto(console);
    loadFrom(path);

    EXPECT_TRUE(fixture.dialogs.shown.empty()) << "the file the console wrote is refused";
    auto expected = saved;
    // Index 1 is channel 2, the box that was greyed.
    expected.boxes[1] = 0;
    EXPECT_EQ(ConsoleValues::of(console), expected);
}

TEST_F(SoundscapeFilesTest, AnAlarmStateOtherThanOnOrOffLoadsTheRestAndIsHandedOnAsItIs) {
    // The alarm is not armed here, so the save writes "OFF", which the next lines replace.
    distinctValues(3).putOnto(console);
    const auto path = folder / "state.txt";
    saveTo(path);
    std::string text = fileText(path);
    // Five characters is the length of "OFF" with both of its quotes.
    text.replace(text.find("\"OFF\""), 5, "\"on\"");
    writeFile(path, text);
    const auto expected = ConsoleValues::of(console);
    distinctValues(4).putOnto(console);
    loadFrom(path);
    EXPECT_TRUE(fixture.dialogs.shown.empty());
    EXPECT_EQ(ConsoleValues::of(console), expected);
    ASSERT_EQ(alarm.fromFile.size(), 1u);
    EXPECT_EQ(alarm.fromFile[0].second, "on") << "the alarm decides that \"on\" changes nothing";
}

TEST_F(SoundscapeFilesTest, AFileThatStartsWithAByteOrderMarkLoads) {
    distinctValues(5).putOnto(console);
    const auto path = folder / "marked.txt";
    saveTo(path);
    // EF BB BF is the UTF-8 byte order mark; the load has to skip it so that field 1 still reads
    // as a number.
    writeFile(path, "\xEF\xBB\xBF" + fileText(path)); // as some editors save it
    const auto expected = ConsoleValues::of(console);
    distinctValues(6).putOnto(console);
    loadFrom(path);
    EXPECT_TRUE(fixture.dialogs.shown.empty());
    EXPECT_EQ(ConsoleValues::of(console), expected);
}

TEST_F(SoundscapeFilesTest, LoadingWhatTheConsoleHoldsRestartsNothing) {
    channel(console, "Surf").box.setValue(1);
    channel(console, "Jungle").box.setValue(1);
    randomSound(console, "Thunder").slider.setValue(1800);
    randomSound(console, "Cicada").slider.setValue(1900);
    // Letting 300 ms pass gets the loops playing and the timers running before the snapshot is
    // taken.
    fixture.time.advanceBy(300);
    const auto path = folder / "same.txt";
    saveTo(path);
    const auto before = stateOf(fixture);
    // The loop's playback position is taken now, so it can later show that the loop went on and
    // did not start again.
    const auto surfAt = fixture.engine().position(channel(console, "Surf").loopEntry);

    int changes = 0;
    for (int n = 1; n <= Console::kSliders; ++n)
        console.get(Ctl::slider(n)).changed.connect([&] { ++changes; });
    for (int n = 1; n <= Console::kChannels; ++n)
        console.get(Ctl::channel(n)).changed.connect([&] { ++changes; });
    loadFrom(path);

    EXPECT_EQ(changes, 0);
    EXPECT_EQ(stateOf(fixture), before) << "no timer re-armed, no draw, no volume changed";
    fixture.time.advanceBy(100);
    EXPECT_GT(fixture.engine().position(channel(console, "Surf").loopEntry), surfAt)
        << "the loop went on from where it was";
}

TEST_F(SoundscapeFilesTest, CancellingEitherChooserTouchesNothing) {
    const auto path = folder / "earlier.txt";
    saveTo(path);
    const std::string earlier = fileText(path);
    distinctValues(5).putOnto(console);
    const auto before = stateOf(fixture);

    // An empty choice is how the fake dialogs report that the user cancelled; both calls below run
    // with it.
    fixture.dialogs.chosenFile.reset();
    files.save();
    files.load();
    EXPECT_EQ(fileText(path), earlier);
    EXPECT_EQ(stateOf(fixture), before);
    EXPECT_TRUE(fixture.dialogs.shown.empty());
    EXPECT_TRUE(alarm.fromFile.empty());
    // The name still comes from the save at the top of this test, because neither cancelled
    // chooser replaced it.
    EXPECT_EQ(files.rememberedName(), path.string()) << "a cancelled choice is not remembered";
}

TEST_F(SoundscapeFilesTest, BothChoosersOfferTextFilesAndOpenOnTheNameLastChosenInEither) {
    // Four choosers are opened in turn: two saves, a load, and a cancelled save. Each one opens on
    // the name chosen in the one before it, whichever kind that was, and the first opens on an
    // empty name.
    saveTo(folder / "evening.txt"); // the chooser added the suffix to "evening"
    EXPECT_TRUE(std::filesystem::exists(folder / "evening.txt"));
    saveTo(folder / "morning.scape");
    EXPECT_TRUE(std::filesystem::exists(folder / "morning.scape"));
    loadFrom(folder / "evening.txt");
    fixture.dialogs.chosenFile.reset();
    files.save();

    const auto& requests = fixture.dialogs.fileRequests;
    ASSERT_EQ(requests.size(), 4u);
    // The fourth chooser opens on evening.txt because the load chose it last, even though its own
    // kind last saved morning.scape.
    const std::vector<std::string> startNames = {"", (folder / "evening.txt").string(),
                                                 (folder / "morning.scape").string(),
                                                 (folder / "evening.txt").string()};
    for (size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].startName, startNames[i]) << i;
        EXPECT_EQ(requests[i].filter, (FileFilter{"Quillon Files (*.txt)", "*.txt"})) << i;
    }
    EXPECT_EQ(requests[0].purpose, FileRequest::Purpose::Save);
    EXPECT_EQ(requests[0].title, "Save User Config");
    // The save chooser adds ".txt" to a bare name before it asks about replacing a file, so the
    // question is about the file that is then written; the program adds nothing after it.
    EXPECT_EQ(requests[0].defaultSuffix, "txt");
    EXPECT_EQ(requests[2].purpose, FileRequest::Purpose::Open);
    EXPECT_EQ(requests[2].title, "Load User Config");
    EXPECT_EQ(requests[2].defaultSuffix, "");
    // The fake chooser returns the path as given, so a file named "bare" with no suffix shows that
    // the program adds no ".txt" after the chooser.
    saveTo(folder / "bare");
    EXPECT_TRUE(std::filesystem::exists(folder / "bare"));
}

using testing::FileSizeLimit;

TEST_F(SoundscapeFilesTest, AFailedSaveSaysWhyAndKeepsTheEarlierFile) {
    const auto earlierFile = folder / "kept.txt";
    saveTo(earlierFile);
    const std::string earlier = fileText(earlierFile);
    distinctValues(6).putOnto(console);

    struct Failure {
        const char* what;
        std::filesystem::path path;
        std::string reason;
        std::function<void()> during; // null: the save runs as it is
    };
    // A folder with a file-like name makes the first save fail on opening the path.
    std::filesystem::create_directories(folder / "a folder.txt");
    const std::vector<Failure> failures = {
        {"a folder at that path", folder / "a folder.txt", "Is a directory", nullptr},
        {"a folder that does not exist", folder / "gone" / "x.txt", "No such file or directory",
         nullptr},
        {"the write fails half way", earlierFile, "File too large",
         [&] {
             // The limit lasts only while this lambda runs, so just this save is cut off after 16
             // bytes.
             FileSizeLimit limit(16);
             files.save();
         }},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.what);
        fixture.dialogs.shown.clear();
        fixture.dialogs.chosenFile = failure.path;
        if (failure.during)
            failure.during();
        else
            files.save();
        ASSERT_EQ(fixture.dialogs.shown.size(), 1u);
        const auto& message = fixture.dialogs.shown.front();
        EXPECT_EQ(message.title, "Save User Config");
        EXPECT_NE(message.text.find(failure.path.string()), std::string::npos) << message.text;
        EXPECT_NE(message.text.find(failure.reason), std::string::npos) << message.text;
        EXPECT_EQ(fileText(earlierFile), earlier);
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a folder.txt"));
    // Only kept.txt and the folder named "a folder.txt" may remain, which makes 2 entries.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              2)
        << "no temporary file is left behind";
}

// Distinct values on every control but the random and background volumes, which are given.
void putDistinctValuesAtVolumes(Console& console, int random, int background) {
    distinctValues(7).putOnto(console);
    console.get(Ctl::RandomVolume).setValue(random);
    console.get(Ctl::BackgroundVolume).setValue(background);
}

// Saves a quiet console, makes it loud again with the Loud button, and then loads the file. The
// engine has to take the random and background levels from the loaded sliders, while the overall
// slider is set without reaching the engine.
TEST_F(SoundscapeFilesTest, ALoadedFilePlaysAtTheVolumesItsSlidersShow) {
    // A file with the random sounds at the left end, the background at -600 and the hidden overall
    // level at -3000.
    putDistinctValuesAtVolumes(console, -3000, -600);
    console.get(Ctl::OverallVolume).setValue(-3000);
    const auto path = folder / "quiet.txt";
    saveTo(path);
    // Back to a loud console, as the user hears it.
    console.get(Ctl::Loud).click();

    loadFrom(path);
    for (int entry : audio::groupEntries(audio::VolumeGroup::Random))
        EXPECT_EQ(fixture.engine().volume(entry), -3000) << entry;
    for (int entry : audio::groupEntries(audio::VolumeGroup::Background))
        EXPECT_EQ(fixture.engine().volume(entry), -600) << entry;
    EXPECT_EQ(console.get(Ctl::OverallVolume).value(), -3000);
    EXPECT_EQ(fixture.engine().volume(9), 0) << "the overall level stays on its slider";
}

TEST_F(SoundscapeFilesTest, ALoadWhileMutedSetsTheSlidersAndKeepsTheSoundMutedUntilLoud) {
    putDistinctValuesAtVolumes(console, -1000, -600);
    const auto path = folder / "muted.txt";
    saveTo(path);
    // Muting leaves the Loud button showing, and the load must not bring the Mute button back or
    // unmute the 56 entries.
    console.get(Ctl::Mute).click();

    loadFrom(path);
    EXPECT_EQ(console.get(Ctl::BackgroundVolume).value(), -600);
    EXPECT_EQ(console.get(Ctl::RandomVolume).value(), -1000);
    EXPECT_TRUE(console.get(Ctl::Loud).visible() && !console.get(Ctl::Mute).visible());
    for (int entry = 1; entry <= 56; ++entry)
        EXPECT_EQ(fixture.engine().volume(entry), -3000) << entry << ": still muted";

    console.get(Ctl::Loud).click();
    for (int entry = 1; entry <= 56; ++entry)
        EXPECT_EQ(fixture.engine().volume(entry), 0) << entry << ": loud again";
}

// Goes through the menu items instead of the fixture's own files object; the second chooser
// opening on the saved path shows that the program's save and load share one remembered name.
TEST(SoundscapeFilesMenu, TheFileMenuSavesAndLoadsThroughTheProgram) {
    testing::ProgramFixture fixture;
    fixture.startFully();
    Console& console = fixture.console();
    const auto path = fixture.folder.path() / "menu.txt";
    console.get(Ctl::AlarmBox).setText("05:55");
    fixture.dialogs.chosenFile = path;
    console.menu(Menu::Save).userClick();
    ASSERT_TRUE(std::filesystem::exists(path));
    console.get(Ctl::AlarmBox).setText("11:11");
    console.menu(Menu::Load).userClick();
    EXPECT_EQ(console.get(Ctl::AlarmBox).text(), "05:55");
    ASSERT_EQ(fixture.dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(fixture.dialogs.fileRequests[1].startName, path.string());
}

} // namespace
} // namespace sylvane
