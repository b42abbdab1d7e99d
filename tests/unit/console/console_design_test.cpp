// The console as designed: its controls, places, captions, colours, slider ranges, menu bar and
// timers, before any behaviour runs.
#include "console/console.h"
#include "core/clock.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace sylvane {
namespace {

// Builds the console on a virtual clock without starting the program, so every value read is the
// design-time value.
class ConsoleDesignTest : public ::testing::Test {
  protected:
    VirtualClock clock;
    TimerQueue queue{clock};
    Console console{queue};

    // Throws instead of returning null, so a misspelt or missing name fails the test with that
    // name rather than crashing.
    Control& control(const std::string& name) {
        Control* found = console.findControl(name);
        if (!found) throw std::runtime_error("no control " + name);
        return *found;
    }
};

TEST_F(ConsoleDesignTest, TheWindowHasItsCaptionClientAreaAndColours) {
    Window& window = console.window();
    EXPECT_EQ(window.caption(), "Sylvane Lite V 3.0");
    EXPECT_EQ(window.place(), (Rect{0, 0, 9120, 7425}));
    EXPECT_EQ(window.backColour()->hex(), "#8080FF");
    EXPECT_EQ(window.foreColour()->hex(), "#FFFFFF");
    EXPECT_EQ(window.font().family, "Arial");
}

TEST_F(ConsoleDesignTest, ControlsStandAtTheirPlacesWithTheirCaptionsColoursAndToolTips) {
    struct Case {
        const char* name;
        const char* caption;
        Rect place;
        const char* back;
        const char* fore;
        const char* toolTip;
    };
    const Case cases[] = {
        {"Label6", "Preset Panel", {120, 120, 975, 255}, "#404040", "#FFFFFF", ""},
        {"dynamic", "Enable Spatial Sounds", {5520, 240, 1935, 255}, "#8080FF", "#000000", ""},
        {"Command13", "Woodland", {120, 480, 975, 255}, "#400000", "", ""},
        {"Command7", "Summer", {2280, 840, 975, 255}, "", "", ""},
        {"Command24", "2", {7320, 1800, 375, 255}, "", "", "Switch Bank"},
        {"Check6", "River Birds", {1560, 2250, 1335, 315}, "#8080FF", "#000000", ""},
        {"Check15", "Heavy Rain", {3000, 3000, 1335, 255}, "#8080FF", "#000000", ""},
        {"Label1(0)", "Fire", {4560, 2160, 975, 255}, "", "#000000", ""},
        {"Label15(19)", "Ships Horn", {4560, 6720, 975, 255}, "", "#000000", ""},
        {"HScroll21", "", {5640, 6720, 3375, 135}, "", "", ""},
        {"HScroll3", "", {5520, 600, 3495, 255}, "", "", ""},
        {"Picture1", "", {0, 3360, 4455, 3600}, "", "", ""},
        {"Label11", "", {960, 7080, 1095, 255}, "#404040", "#FF8000", ""},
        {"Text1", "", {3000, 7080, 1095, 285}, "#404040", "#FF8000", ""},
        {"Command2", "Clear Random", {4560, 7080, 1215, 255}, "", "", "Clear All Random Sounds"},
        {"Command20", "Hide", {7440, 7080, 735, 255}, "", "", "Hide Console / Show Picture"},
        {"Command1", "Exit", {8280, 7080, 735, 255}, "", "", "Quit"},
        {"Image1", "", {0, 0, 9180, 8700}, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Control& found = control(c.name);
        EXPECT_EQ(found.caption(), c.caption);
        EXPECT_EQ(found.place(), c.place);
        EXPECT_EQ(found.backColour() ? found.backColour()->hex() : "", c.back);
        EXPECT_EQ(found.foreColour() ? found.foreColour()->hex() : "", c.fore);
        EXPECT_EQ(found.toolTip(), c.toolTip);
    }
}

TEST_F(ConsoleDesignTest, OnlyTheDesignTimeHiddenControlsAreHidden) {
    // Every other control must be visible, and every control, hidden or not, must be enabled.
    const std::set<std::string> hidden = {"Command18", "Command19", "cmdCreate", "HScroll22",
                                          "Label7",    "Label13",   "Image1"};
    for (Control* control : console.controls()) {
        EXPECT_EQ(control->visible(), !hidden.contains(control->name())) << control->name();
        EXPECT_TRUE(control->enabled()) << control->name();
    }
}

TEST_F(ConsoleDesignTest, EveryControlHasOneName) {
    std::set<std::string> names;
    for (Control* control : console.controls())
        EXPECT_TRUE(names.insert(control->name()).second) << control->name();
    // Channel n must be CheckN and slider n must be HScrollN. There is no Command17.
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(console.get(Ctl::channel(n)).name(), "Check" + std::to_string(n));
    for (int n = 1; n <= 42; ++n)
        EXPECT_EQ(console.get(Ctl::slider(n)).name(), "HScroll" + std::to_string(n));
    EXPECT_EQ(console.findControl("Command17"), nullptr);
}

TEST_F(ConsoleDesignTest, SlidersHaveTheirDesignRangesStepsAndValues) {
    struct Case {
        std::string name;
        int minimum, maximum, smallStep, largeStep, value;
    };
    // Volume sliders run from -3000 to 0 in steps of 200 and 400. Frequency sliders run from 0 to
    // 2000 in steps of 20 and 50. HScroll28 and HScroll29 start and stop at 20 instead of 0.
    std::vector<Case> cases = {{"scrlVol", -3000, 0, 200, 400, 0},
                               {"HScroll3", -3000, 0, 200, 400, 0},
                               {"HScroll22", -3000, 0, 200, 400, 0},
                               {"HScroll28", 20, 2000, 20, 50, 20},
                               {"HScroll29", 20, 2000, 20, 50, 20}};
    for (int n : {1, 2, 4, 21, 23, 27, 30, 42})
        cases.push_back({"HScroll" + std::to_string(n), 0, 2000, 20, 50, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& slider = static_cast<Slider&>(control(c.name));
        EXPECT_EQ(slider.minimum(), c.minimum);
        EXPECT_EQ(slider.maximum(), c.maximum);
        EXPECT_EQ(slider.smallStep(), c.smallStep);
        EXPECT_EQ(slider.largeStep(), c.largeStep);
        EXPECT_EQ(slider.value(), c.value);
    }
}

TEST_F(ConsoleDesignTest, RandomRowsStandTwoBanksDeepAtTheirRows) {
    // Bank-1 slider numbers skip 3, so row 2 uses HScroll4 and row 19 uses HScroll21. Bank 2 uses
    // 23 + row, which runs from 23 to 42.
    const int bank1[] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    for (int row = 0; row < 20; ++row) {
        // Rows are 240 apart: row 3 has top 2160 + 720 = 2880.
        const int top = 2160 + 240 * row;
        // The two banks' captions share the same place; only one bank is shown at a time.
        EXPECT_EQ(console.get(Ctl::bank1Caption(row)).place(),
                  console.get(Ctl::bank2Caption(row)).place());
        EXPECT_EQ(console.get(Ctl::bank1Caption(row)).place().top, top);
        EXPECT_EQ(console.get(Ctl::slider(bank1[row])).place(), (Rect{5640, top, 3375, 135}));
        EXPECT_EQ(console.get(Ctl::slider(23 + row)).place(), (Rect{5640, top, 3375, 135}));
    }
    EXPECT_EQ(console.get(Ctl::bank1Caption(3)).caption(), "Horse");
    EXPECT_EQ(console.get(Ctl::bank2Caption(18)).caption(), "Blue Tail");
}

TEST_F(ConsoleDesignTest, TheMenuBarHoldsItsEntriesInOrder) {
    std::string shown;
    // Writes one line per menu: the name, the quoted caption and a colon, then each entry's name
    // and quoted caption. The last menu, m, has an empty caption and no entries.
    for (const auto& menu : console.menuBar()) {
        shown += menu->name() + "\"" + menu->caption() + "\":";
        for (const auto& entry : menu->entries())
            shown += " " + entry->name() + "\"" + entry->caption() + "\"";
        shown += "\n";
    }
    EXPECT_EQ(
        shown,
        "Menu\"File\": lo\"Load User Config\" Save\"Save User Config\" "
        "export\"Export Soundscape...\" sep\"-\" ex\"Exit\"\n"
        "alarm\"Alarm\": alon\"Alarm On\" aloff\"Alarm Off\"\n"
        "options\"Options\": font\"Change Font Color\" background\"Change Background Color\"\n"
        "Help\"Help\": HelpDocs\"Help!\" sepa\"-\" about\"About\"\n"
        "m\"\":\n");
    EXPECT_TRUE(console.menu(Menu::FileSeparator).isSeparator());
}

TEST_F(ConsoleDesignTest, TimersHaveTheirDesignIntervals) {
    struct Case {
        int number, interval;
        bool enabled;
    };
    // Timer 48 is enabled with an interval of 0. Timers 1 and 50 also have an interval of 0 but
    // are disabled.
    for (const Case& c :
         {Case{52, 1000, true}, Case{25, 500, true}, Case{53, 500, true}, Case{21, 1000, true},
          Case{22, 20, true}, Case{48, 0, true}, Case{1, 0, false}, Case{50, 0, false}}) {
        EXPECT_EQ(console.timer(c.number).interval(), c.interval) << c.number;
        EXPECT_EQ(console.timer(c.number).enabled(), c.enabled) << c.number;
    }
    // These numbers must have no timer at all.
    for (int n : {23, 24, 26, 30, 51})
        EXPECT_EQ(console.findTimer("Timer" + std::to_string(n)), nullptr);
}

} // namespace
} // namespace sylvane
