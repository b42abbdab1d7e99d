// The preset buttons on a whole program with the offline output: what each preset leaves on the
// console and in the engine, that the preset in force applied again changes nothing, that a channel
// left out of a preset stops, that a preset before the engine is ready is heard once it is, and
// that a preset puts the dark colours back over the user's.
#include "audio/catalogue_table.h"
#include "core/paths.h"
#include "support/named_controls.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>
#include <set>

namespace sylvane {
namespace {

using testing::channel;
using testing::ProgramFixture;
using testing::randomSound;

// The dark scheme every preset restores: navy back colour with white text.
const Colour kNavy = *Colour::fromHex("#000040");
const Colour kWhite = *Colour::fromHex("#FFFFFF");

// Returns the file name of the scene picture's source, or an empty string when no picture is
// shown.
std::string shownPicture(Console& console) {
    const auto& picture = console.get(Ctl::ScenePicture).picture();
    return picture ? std::filesystem::path(picture->source()).filename().string() : "";
}

// A preset button as the user finds it: by its caption.
Button& presetButton(Console& console, std::string_view caption) {
    // Found by caption, so the tests follow what the user sees; the first test then checks the
    // internal name behind it.
    for (Control* control : console.controls())
        if (control->kind() == Control::Kind::Button && control->caption() == caption)
            return static_cast<Button&>(*control);
    // Throws when no button has the caption, which fails the test with that caption in the
    // message.
    throw std::invalid_argument("no button " + std::string(caption));
}

// A random sound, by caption and bank (1 or 2), whose frequency slider a preset sets to value.
struct RandomSetting {
    std::string_view caption;
    int bank;
    int value;
};

// All that a preset leaves behind: the button's internal name and caption, and the channel boxes
// it ticks (every other box is unticked). It also holds the random sounds it sets below 2000 with
// their timers running (every other sound is at 2000 with its timer off) and the picture's file
// name.
struct ExpectedPreset {
    std::string_view button;
    std::string_view caption;
    std::vector<std::string_view> ticked;
    std::vector<RandomSetting> below2000;
    std::string picture;
};

// clang-format off
const std::vector<ExpectedPreset> kExpected = {
    {"Command13", "Woodland", {},
     {{"Puppy", 1, 1980}, {"Birds2", 1, 1970}, {"Birds3", 1, 1990}, {"Birds4", 1, 1980},
      {"Birds5", 1, 1985}, {"Birds Wings", 2, 1990}, {"Nightingale", 2, 1985}},
     "colouredleaves.jpg"},
    {"Command14", "Country", {"River Birds"},
     {{"Birds2", 1, 1670}, {"Birds3", 1, 1920}, {"Birds4", 1, 1940}, {"Birds5", 1, 1930},
      {"Cows", 1, 1910}, {"Horse", 2, 1980}, {"Nightingale", 2, 1975}},
     "englishsheep.jpg"},
    {"Command15", "Coastal", {"SeaWind"},
     {{"Seagulls", 1, 1980}, {"Puppy", 1, 1980}, {"Birds2", 1, 1980}, {"Birds3", 1, 1970},
      {"Birds4", 1, 1950}, {"Seagulls", 2, 1980}, {"Blue Tail", 2, 1998}},
     "thunder.gif"},
    {"Command16", "Waterfall", {"Brook"},
     {{"Puppy", 1, 1980}, {"Birds2", 1, 1970}, {"Birds3", 1, 1985}, {"Birds4", 1, 1975},
      {"Cicada", 2, 1910}, {"Nightingale", 2, 1835}},
     "riverpool.jpg"},
    {"Command4", "Storm", {"Thunder", "Rain On Roof"},
     {{"Thunder", 1, 1800}, {"Birds2", 1, 1850}, {"Birds3", 1, 1920}, {"Birds4", 1, 1880},
      {"Birds5", 1, 1870}, {"Blue Tail", 2, 1920}},
     "lightning.jpg"},
    {"Command6", "Tropical", {"Jungle", "Gentle Sea"},
     {{"Horse", 1, 1920}, {"Bullfrog", 2, 1880}, {"Cicada", 2, 1980}, {"Nightingale", 2, 1920}},
     "sunset.jpg"},
    {"Command7", "Summer", {},
     {{"Horse", 1, 1890}, {"Sparrow", 1, 1910}, {"Sheep", 1, 1920}, {"Birds2", 1, 1980},
      {"Birds3", 1, 1970}, {"Rooster", 2, 1870}, {"Nightingale", 2, 1825}},
     "countrylane.jpg"},
    {"Command5", "Jungle", {"Jungle"},
     {{"Horse", 1, 1980}, {"Bullfrog", 2, 1970}, {"Cicada", 2, 1940}, {"Nightingale", 2, 1965}},
     "sunsetwood.jpg"},
    {"Command8", "Stream", {"Water Flow"},
     {{"Birds2", 1, 1700}, {"Birds3", 1, 1780}, {"Birds4", 1, 1720}, {"Birds5", 1, 1760},
      {"Birds Wings", 2, 1900}, {"Nightingale", 2, 1830}},
     "autumnstream.jpg"},
    {"Command9", "Downpour", {"Rain On Roof", "Heavy Rain"},
     {{"Birds2", 1, 1710}, {"Birds3", 1, 1920}, {"Birds4", 1, 1970}, {"Birds5", 1, 1925},
      {"Dog Barking", 2, 1830}, {"Nightingale", 2, 1930}, {"Blue Tail", 2, 1910}},
     "raindrops.jpg"},
    {"Command10", "Lake", {"Night"},
     {{"Birds2", 1, 1880}, {"Birds3", 1, 1910}, {"Boat Creak", 2, 1920},
      {"Birds Wings", 2, 1960}, {"Nightingale", 2, 1870}},
     "sunsetboat.jpg"},
    // Owl2 stays off.
    {"Command11", "Fireside", {"Fire Crackling"},
     {{"Crickets", 1, 1975}, {"Owl", 1, 1970}, {"Birds2", 1, 1960}, {"Cicada", 2, 1925}},
     "firepic.gif"},
};
// clang-format on

// Everything a preset writes, set to what no preset leaves: every box ticked, every frequency
// slider at 1000, so each value the preset leaves is one it wrote.
void fillConsole(Console& console) {
    // Neither 1 on a box nor 1000 on a slider is what a preset leaves on the controls it turns
    // off, so any control the preset skips shows up.
    for (const auto& row : console::channelTable())
        console.get(Ctl::channel(row.checkBox)).setValue(1);
    for (const auto& sound : console::randomSoundTable())
        console.get(Ctl::slider(sound.slider)).setValue(1000);
}

TEST(PresetPass, EachButtonLeavesItsChannelsSlidersAndPictureAndNothingElse) {
    for (const ExpectedPreset& expected : kExpected) {
        SCOPED_TRACE(std::string(expected.caption));
        ProgramFixture fixture;
        fixture.startFully();
        Console& console = fixture.console();
        fillConsole(console);
        // The spatial option is on and the second bank is on show before the click, so the end of
        // the test can check that the preset left both alone.
        console.get(Ctl::Dynamic).setValue(1);
        console.get(Ctl::Bank2).userClick();
        fixture.time.advanceBy(100);

        Button& button = presetButton(console, expected.caption);
        ASSERT_EQ(button.name(), expected.button);
        button.userClick();
        fixture.time.advanceBy(100);

        // Playing is checked by loop entry rather than by row, so a row sharing its entry with a
        // ticked row is expected to play.
        std::set<int> tickedLoops;
        for (std::string_view caption : expected.ticked)
            tickedLoops.insert(channel(console, caption).loopEntry);
        for (const auto& row : console::channelTable()) {
            const bool ticked =
                std::ranges::find(expected.ticked, row.caption) != expected.ticked.end();
            EXPECT_EQ(console.get(Ctl::channel(row.checkBox)).value(), ticked ? 1 : 0)
                << row.caption;
            EXPECT_EQ(fixture.engine().isPlaying(row.loopEntry),
                      tickedLoops.contains(row.loopEntry))
                << row.caption;
        }
        // Entries the preset set are left out of the check below, which holds every other random
        // sound to 2000 with its timer off.
        std::set<int> setBelow2000;
        for (const RandomSetting& setting : expected.below2000) {
            const auto sound = randomSound(console, setting.caption, setting.bank);
            EXPECT_EQ(sound.slider.value(), setting.value) << setting.caption;
            EXPECT_TRUE(sound.timer.enabled()) << setting.caption;
            setBelow2000.insert(sound.entry);
        }
        for (const auto& sound : console::randomSoundTable()) {
            if (setBelow2000.contains(sound.entry)) continue;
            EXPECT_EQ(console.get(Ctl::slider(sound.slider)).value(), 2000) << sound.caption;
            EXPECT_FALSE(console.timer(sound.timer).enabled()) << sound.caption;
        }
        EXPECT_EQ(shownPicture(console), expected.picture);
        EXPECT_EQ(console.get(Ctl::Dynamic).value(), 1) << "the spatial option is the user's";
        EXPECT_TRUE(console.get(Ctl::bank2Caption(0)).visible())
            << "the bank on show is the user's";
    }
}

TEST(PresetPass, ThePresetInForceAppliedAgainRestartsNoLoopAndReArmsNoSound) {
    ProgramFixture fixture;
    fixture.startFully();
    Console& console = fixture.console();
    Button& storm = presetButton(console, "Storm");
    storm.userClick();
    // 700 ms lets the first Storm pass finish before anything is counted or recorded.
    fixture.time.advanceBy(700);

    // The counters are connected after the first pass, so they count only what the second pass
    // changes.
    int changes = 0;
    for (const auto& row : console::channelTable())
        console.get(Ctl::channel(row.checkBox)).changed.connect([&changes] { ++changes; });
    for (const auto& sound : console::randomSoundTable())
        console.get(Ctl::slider(sound.slider)).changed.connect([&changes] { ++changes; });
    std::vector<std::int64_t> dueAt;
    for (const auto& sound : console::randomSoundTable())
        dueAt.push_back(console.timer(sound.timer).dueAtMs());
    // A second pass that re-armed a sound would draw its first wait, raising this count.
    const auto draws = console.random().drawCount();
    const auto thunderLoop = channel(console, "Thunder").loopEntry;
    // A channel's own picture on show, so the pass shows the preset's again.
    channel(console, "Surf").box.setValue(1);
    channel(console, "Surf").box.setValue(0);
    ASSERT_EQ(shownPicture(console), "sunset.jpg");
    // The Surf ticks above were counted and are cleared here.
    changes = 0;

    storm.userClick();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(console.random().drawCount(), draws) << "a re-armed sound draws its first wait";
    for (size_t i = 0; i < dueAt.size(); ++i)
        EXPECT_EQ(console.timer(console::randomSoundTable()[i].timer).dueAtMs(), dueAt[i])
            << console::randomSoundTable()[i].caption;
    EXPECT_EQ(shownPicture(console), "lightning.jpg");
    fixture.time.advanceBy(20);
    // 20 ms after the second pass, the Thunder loop is still playing.
    EXPECT_TRUE(fixture.engine().isPlaying(thunderLoop));
}

TEST(PresetPass, StormAfterJungleStopsTheJungleLoopAndStartsItsOwn) {
    ProgramFixture fixture;
    fixture.startFully();
    Console& console = fixture.console();
    presetButton(console, "Jungle").userClick();
    fixture.time.advanceBy(100);
    const auto jungle = channel(console, "Jungle");
    ASSERT_TRUE(fixture.engine().isPlaying(jungle.loopEntry));

    presetButton(console, "Storm").userClick();
    // Storm arms the Thunder random sound at 1800, and its first wait lies in [1800, 5800) ms.
    const auto thunder = randomSound(console, "Thunder");
    EXPECT_TRUE(thunder.timer.armed());
    EXPECT_GE(thunder.timer.interval(), 1800);
    EXPECT_LT(thunder.timer.interval(), 1800 + 4000);
    fixture.time.advanceBy(100);
    // Jungle is not in Storm's ticked list, so the pass unticks it and stops its loop.
    EXPECT_EQ(jungle.box.value(), 0);
    EXPECT_FALSE(fixture.engine().isPlaying(jungle.loopEntry));
    EXPECT_TRUE(fixture.engine().isPlaying(channel(console, "Thunder").loopEntry));
    EXPECT_TRUE(fixture.engine().isPlaying(channel(console, "Rain On Roof").loopEntry));
}

TEST(PresetPass, APresetWhileTheEngineCannotStartIsHeardOnceItDoes) {
    // The alarm's wave file is loaded last; without it the engine fails at the end of the load.
    const std::string alarmFile(audio::catalogueEntry(audio::kAlarmEntry).file);
    // The program starts without the alarm's file, so the engine's load fails at its end.
    ProgramFixture fixture({alarmFile});
    fixture.createAndStart();
    Console& console = fixture.console();
    ASSERT_FALSE(fixture.engine().ready());
    // The failed start puts up a dialog.
    ASSERT_FALSE(fixture.dialogs.shown.empty());

    presetButton(console, "Storm").userClick();
    const auto thunderLoop = channel(console, "Thunder"), roof = channel(console, "Rain On Roof");
    const auto thunder = randomSound(console, "Thunder"),
               blueTail = randomSound(console, "Blue Tail");
    // The console takes the whole preset even though the engine is not ready.
    EXPECT_EQ(thunderLoop.box.value(), 1);
    EXPECT_EQ(roof.box.value(), 1);
    EXPECT_EQ(thunder.slider.value(), 1800);
    EXPECT_EQ(blueTail.slider.value(), 1920);
    EXPECT_EQ(shownPicture(console), "lightning.jpg");
    fixture.time.advanceBy(600);
    // After 600 ms nothing plays, because there is no engine to play it.
    EXPECT_FALSE(fixture.engine().isPlaying(thunderLoop.loopEntry));

    // The file comes back; the next attempt loads the catalogue and the resume pass follows.
    std::filesystem::copy_file(programFile(fixture.folder.path(), audio::catalogueEntry(1).file),
                               programFile(fixture.folder.path(), alarmFile));
    fixture.time.advanceBy(1000);
    ASSERT_TRUE(fixture.engine().ready());
    fixture.time.advanceBy(600);
    EXPECT_TRUE(fixture.engine().isPlaying(thunderLoop.loopEntry));
    EXPECT_TRUE(fixture.engine().isPlaying(roof.loopEntry));
    // First waits are below 1800 + 4000 ms (Thunder, re-armed by the resume pass) and 1920 + 4000
    // ms (Blue Tail, armed by the preset).
    fixture.time.advanceBy(6000);
    // By 6600 ms after the resume both first waits (under 5800 and 5920 ms) have passed. Cows,
    // which is not in Storm, never starts.
    EXPECT_GT(fixture.engine().position(thunder.entry), 0);
    EXPECT_GT(fixture.engine().position(blueTail.entry), 0);
    EXPECT_EQ(fixture.engine().position(randomSound(console, "Cows").entry), 0);
}

TEST(PresetPass, EveryPresetPutsTheDarkSchemeBackAndTheSecondBankFollowsWithinHalfASecond) {
    ProgramFixture fixture;
    fixture.startFully();
    Console& console = fixture.console();
    const Colour userBack = *Colour::fromHex("#C0FFC0"), userText = *Colour::fromHex("#800000");
    std::vector<Control*> darkText{
        &console.get(Ctl::RandomCaption), &console.get(Ctl::BackgroundCaption),
        &console.get(Ctl::Rare),          &console.get(Ctl::Often),
        &console.get(Ctl::TimeCaption),   &console.get(Ctl::AlarmCaption),
        &console.get(Ctl::Dynamic)};
    // Only the spatial option and the channel boxes take a back colour; the captions take text
    // colour only.
    std::vector<Control*> darkBack{&console.get(Ctl::Dynamic)};
    for (int row = 0; row < Console::kRows; ++row)
        darkText.push_back(&console.get(Ctl::bank1Caption(row)));
    for (const auto& row : console::channelTable()) {
        darkText.push_back(&console.get(Ctl::channel(row.checkBox)));
        darkBack.push_back(&console.get(Ctl::channel(row.checkBox)));
    }

    for (const ExpectedPreset& preset : kExpected) {
        SCOPED_TRACE(std::string(preset.caption));
        // The user's colours, on every control the colour choices reach.
        console.window().setBackColour(userBack);
        for (Control* control : darkText)
            control->setForeColour(userText);
        for (Control* control : darkBack)
            control->setBackColour(userBack);
        // After 500 ms the follower has copied the user's text colour to the second bank's
        // captions, as row 7 shows.
        fixture.time.advanceBy(500);
        ASSERT_EQ(console.get(Ctl::bank2Caption(7)).foreColour(), userText);

        presetButton(console, preset.caption).userClick();
        EXPECT_EQ(console.window().backColour(), kNavy);
        for (Control* control : darkText)
            EXPECT_EQ(control->foreColour(), kWhite) << control->name();
        for (Control* control : darkBack)
            EXPECT_EQ(control->backColour(), kNavy) << control->name();
        // The click itself recolours the first bank only; the second bank turns white at the
        // follower's next run, at most half a second later.
        EXPECT_EQ(console.get(Ctl::bank2Caption(7)).foreColour(), userText)
            << "left to the follower";
        fixture.time.advanceBy(500);
        for (int row = 0; row < Console::kRows; ++row)
            EXPECT_EQ(console.get(Ctl::bank2Caption(row)).foreColour(), kWhite) << row;
    }
}

TEST(PresetPass, AMissingPictureLeavesTheLastChannelPictureAndThePassCompletes) {
    // Storm's picture is also the Thunder channel's; Rain On Roof is ticked after it.
    ProgramFixture fixture({"\\lightning.jpg"});
    fixture.startFully();
    Console& console = fixture.console();
    presetButton(console, "Storm").userClick();
    // With lightning.jpg absent, the picture left on show is raindrops.jpg, shown when Rain On
    // Roof is ticked after Thunder.
    EXPECT_EQ(shownPicture(console), "raindrops.jpg");
    EXPECT_EQ(channel(console, "Thunder").box.value(), 1);
    EXPECT_EQ(randomSound(console, "Thunder").slider.value(), 1800);
    fixture.time.advanceBy(100);
    // The missing picture does not stop the pass: both of Storm's loops still start.
    EXPECT_TRUE(fixture.engine().isPlaying(channel(console, "Thunder").loopEntry));
    EXPECT_TRUE(fixture.engine().isPlaying(channel(console, "Rain On Roof").loopEntry));
}

} // namespace
} // namespace sylvane
