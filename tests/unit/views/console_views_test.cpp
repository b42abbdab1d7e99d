// The picture view and back: "Hide" leaves only the headings and the corner button over the
// enlarged scene picture; the corner button brings the console back with bank 1 on show and the
// volume button that matches the mute state; a scene picture that changes meanwhile goes to the
// hidden picture box; and no sound starts, stops or is re-armed either way.
#include "audio/catalogue_table.h"
#include "support/named_controls.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace sylvane {
namespace {

using testing::ProgramFixture;

// Per-control snapshot; the defaulted == lets two whole maps of these be compared in one
// EXPECT_EQ, so any control whose visibility or enablement differs fails the check.
struct Shown {
    bool visible;
    bool enabled;
    friend bool operator==(const Shown&, const Shown&) = default;
};
// Keys each control by its name, so a control that changed under Hide and was not put back shows
// up as a differing entry when two snapshots are compared.
std::map<std::string, Shown> whatIsShown(Console& console) {
    std::map<std::string, Shown> shown;
    for (Control* control : console.controls())
        shown[control->name()] = {control->visible(), control->enabled()};
    return shown;
}
// Only the names of visible controls are kept, so the result can be compared directly with the
// expected set of survivors after Hide.
std::set<std::string> visibleControls(Console& console) {
    std::set<std::string> visible;
    for (Control* control : console.controls())
        if (control->visible()) visible.insert(control->name());
    return visible;
}

struct Sound {
    bool playing;
    int volume, pan;
    friend bool operator==(const Sound&, const Sound&) = default;
};
// dueAt is part of equality, so a timer re-armed with the same enabled flag and interval still
// compares unequal because its due time moves.
struct TimerState {
    bool enabled;
    int interval;
    std::int64_t dueAt;
    friend bool operator==(const TimerState&, const TimerState&) = default;
};

// The fixture must stay declared before console, because console's initialiser calls
// fixture.console(); startFully then runs in the constructor body, after both are set up.
class ConsoleViewsTest : public ::testing::Test {
  protected:
    ConsoleViewsTest() { fixture.startFully(); }
    void hide() { console.get(Ctl::Hide).userClick(); }
    void giveBack() { console.get(Ctl::Return).userClick(); }

    ProgramFixture fixture;
    Console& console = fixture.console();
};

// A plain TEST, not the fixture: each case builds its own ProgramFixture, so a Hide in one case
// cannot leak into the next.
TEST(ConsoleViews, AfterHideOnlyTheHeadingsAndTheCornerButtonStayOverThePicture) {
    // The headings, the window's picture and the way back; the menu bar is not a control.
    const std::set<std::string> survivors = {"Image1", "Label2", "Label3", "Label4",
                                             "Label5", "Label6", "Label8", "Command21"};
    // Each case pairs a trace label with the clicks that reach its starting state; the first case
    // does nothing and so starts from the console as it is at start-up.
    const struct {
        const char* before;
        void (*prepare)(Console&);
    } cases[] = {
        {"bank 1 on show", [](Console&) {}},
        {"bank 2 on show", [](Console& console) { console.get(Ctl::Bank2).userClick(); }},
        {"muted", [](Console& console) { console.get(Ctl::Mute).userClick(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        ProgramFixture fresh;
        fresh.startFully();
        Console& console = fresh.console();
        c.prepare(console);
        // Read before Hide so the enlarged picture can be checked against the scene that was on
        // show at the moment of hiding.
        const auto scene = console.get(Ctl::ScenePicture).picture();
        console.get(Ctl::Hide).userClick();
        EXPECT_EQ(visibleControls(console), survivors);
        EXPECT_EQ(console.get(Ctl::WholePicture).picture(), scene) << "the scene picture, enlarged";
        EXPECT_TRUE(console.get(Ctl::WholePicture).stretch());
        EXPECT_TRUE(console.get(Ctl::Return).enabled());
        EXPECT_FALSE(console.get(Ctl::Hide).enabled());
        EXPECT_FALSE(console.get(Ctl::ClearRandom).enabled());
        EXPECT_TRUE(console.menu(Menu::File).enabled()) << "the File menu stays usable";
    }
}

TEST_F(ConsoleViewsTest, ReturnBringsTheConsoleBackWithBankOneAndTheRightVolumeButton) {
    const auto atStart = whatIsShown(console);
    ASSERT_TRUE(atStart.at("Command23").visible && atStart.at("Command24").visible)
        << "both bank buttons lie on each other at start-up";
    ASSERT_TRUE(atStart.at("Command12").visible && !atStart.at("Command22").visible);

    // Switching to bank 2 first means the later comparison proves that Return brings back bank 1
    // rather than keeping whichever bank was on show.
    console.get(Ctl::Bank2).userClick();
    ASSERT_TRUE(console.get(Ctl::bank2Caption(0)).visible());
    hide();
    giveBack();
    auto back = whatIsShown(console);
    EXPECT_TRUE(back.at("Command21").enabled) << "hidden, so out of reach";
    // Command21's enabled flag is the one difference allowed from start-up; copying the start-up
    // value in lets the rest of the map be compared whole.
    back["Command21"].enabled = atStart.at("Command21").enabled;
    EXPECT_EQ(back, atStart) << "the console as at start-up: bank 1, both bank buttons, Mute";

    // Muted, the console comes back with "Loud" to click, not "Mute".
    console.get(Ctl::Mute).userClick();
    // The same round trip, this time with the console muted, to check that the volume button shown
    // matches the mute state.
    hide();
    giveBack();
    EXPECT_TRUE(console.get(Ctl::Loud).visible());
    EXPECT_FALSE(console.get(Ctl::Mute).visible());
    // Clicking the restored Loud button and reading the engine shows the button is live, not
    // merely drawn.
    console.get(Ctl::Loud).userClick();
    EXPECT_EQ(fixture.engine().volume(1), 0) << "and Loud works";
    // Now unmuted, a third round trip must show Mute again and hide Loud.
    hide();
    giveBack();
    EXPECT_TRUE(console.get(Ctl::Mute).visible());
    EXPECT_FALSE(console.get(Ctl::Loud).visible());
}

TEST_F(ConsoleViewsTest, ALoopStartedInThePictureViewChangesTheSceneButNotTheEnlargedPicture) {
    // Hiding first means the loop below starts while the picture view is up, which is the case
    // under test.
    hide();
    const auto enlarged = console.get(Ctl::WholePicture).picture();
    const auto scene = console.get(Ctl::ScenePicture).picture();
    // Ticking the Surf channel's box starts that loop; this is expected to change the scene
    // picture but not the enlarged copy.
    testing::channel(console, "Surf").box.setValue(1);
    EXPECT_NE(console.get(Ctl::ScenePicture).picture(), scene)
        << "the hidden scene picture changes";
    EXPECT_EQ(console.get(Ctl::WholePicture).picture(), enlarged);
    EXPECT_TRUE(console.get(Ctl::WholePicture).visible());
    EXPECT_FALSE(console.get(Ctl::ScenePicture).visible());
    giveBack();
    EXPECT_TRUE(console.get(Ctl::ScenePicture).visible());
    EXPECT_NE(console.get(Ctl::ScenePicture).picture(), scene) << "and is seen after Return";
}

TEST_F(ConsoleViewsTest, HidingAndReturningNeitherStartStopNorRearmAnySound) {
    // Starts a loop, sets two random sounds and mutes, so there is playing, timed and volume state
    // that Hide or Return could disturb.
    testing::channel(console, "Surf").box.setValue(1);
    testing::randomSound(console, "Thunder").slider.setValue(1800);
    testing::randomSound(console, "Crow").slider.setValue(400);
    console.get(Ctl::Mute).userClick();
    fixture.time.advanceBy(3000);

    // Catalogue entries are numbered from 1 to kCatalogueSize inclusive; each entry gives its
    // playing flag, volume and pan.
    auto sounds = [&] {
        std::vector<Sound> all;
        for (int entry = 1; entry <= audio::kCatalogueSize; ++entry)
            all.push_back({fixture.engine().isPlaying(entry), fixture.engine().volume(entry),
                           fixture.engine().pan(entry)});
        return all;
    };
    // Timers are looked up as Timer1 to TimerN; a name with no timer is skipped rather than
    // recorded.
    auto timers = [&] {
        std::vector<TimerState> all;
        for (int n = 1; n <= Console::kTimers; ++n)
            if (Timer* timer = console.findTimer("Timer" + std::to_string(n)))
                all.push_back({timer->enabled(), timer->interval(), timer->dueAtMs()});
        return all;
    };
    const auto soundsBefore = sounds();
    const auto timersBefore = timers();
    hide();
    EXPECT_EQ(timers(), timersBefore);
    // One tick on the clock gives anything the click scheduled a chance to run before the sounds
    // are compared.
    fixture.time.advanceBy(1);
    EXPECT_EQ(sounds(), soundsBefore);
    giveBack();
    EXPECT_EQ(timers(), timersBefore);
    fixture.time.advanceBy(1);
    EXPECT_EQ(sounds(), soundsBefore);
}

} // namespace
} // namespace sylvane
