// The user's colours: each chooser paints exactly its group, in order, with the colour picked;
// the chooser opens on the colour last picked; Cancel changes nothing; the bank-2 names take the
// text colour while hidden; the dark headings, the clock and the alarm box never change.
#include "support/program_fixture.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sylvane {
namespace {

using testing::ProgramFixture;

// Builds twenty names of a control array, one per row, from index 0 to 19: for example,
// indexed("Label1") gives "Label1(0)" through "Label1(19)".
std::vector<std::string> indexed(const char* array) {
    std::vector<std::string> names;
    for (int i = 0; i < 20; ++i)
        names.push_back(std::string(array) + "(" + std::to_string(i) + ")");
    return names;
}
// Check1 through Check15, in number order, which is the order the expected painting lists assume.
std::vector<std::string> checks() {
    std::vector<std::string> names;
    for (int i = 1; i <= 15; ++i)
        names.push_back("Check" + std::to_string(i));
    return names;
}
// Concatenates the parts in the order given. The painted list is compared element by element, so
// the order of the parts is the order the controls must be painted in.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The sound names of the two banks, row by row, as they stand in the stacking order.
std::vector<std::string> bothBanks() {
    // Interleaves the two banks row by row: Label1(0), Label15(0), Label1(1), Label15(1) and so
    // on, 40 names in all.
    std::vector<std::string> names;
    const auto first = indexed("Label1"), second = indexed("Label15");
    for (size_t row = 0; row < first.size(); ++row) {
        names.push_back(first[row]);
        names.push_back(second[row]);
    }
    return names;
}

// Each group is painted bottom of the stacking order first (the window before its controls).
const std::vector<std::string> kTextGroup =
    joined({{"dynamic", "Label2", "Label3", "Label10", "Label9"},
            checks(),
            bothBanks(),
            {"Label12", "Label14"}});
// The background chooser paints the window first, then the spatial-sound box, then the fifteen
// channel boxes.
const std::vector<std::string> kBackGroup = joined({{"frmMain", "dynamic"}, checks()});

// A control's two colours. Either one is empty when the control has no colour of its own. The
// defaulted == compares both, so a change in either one counts as a repaint.
struct Colours {
    std::optional<Colour> fore, back;
    friend bool operator==(const Colours&, const Colours&) = default;
};

class ConsoleColoursTest : public ::testing::Test {
  protected:
    // Starts the program and listens to every control, the window included. A control's name is
    // recorded only while recording is on, and only when its colours differ from the last ones
    // seen. A repaint that leaves the colours as they were adds nothing, and so does a second
    // notification for the same change. That is what lets the tests check for exactly one entry
    // per control.
    ConsoleColoursTest() {
        fixture.startFully();
        for (Control* control : controls())
            control->viewChanged.connect([this, control] {
                if (recording && colours(control) != lastSeen[control->name()]) {
                    painted.push_back(control->name());
                    lastSeen[control->name()] = colours(control);
                }
            });
        snapshot();
    }
    // Adds the window to the console's controls so that frmMain's background is watched like any
    // other control.
    std::vector<Control*> controls() {
        std::vector<Control*> all = console.controls();
        all.push_back(&console.window());
        return all;
    }
    static Colours colours(Control* control) {
        return {control->foreColour(), control->backColour()};
    }
    // Takes the current colours as the baseline, so only changes made after this call are
    // recorded.
    void snapshot() {
        for (Control* control : controls())
            lastSeen[control->name()] = colours(control);
    }
    // Chooses the menu entry, with the chooser answering `answer`; returns the controls painted,
    // in order.
    std::vector<std::string> choose(const char* entry, std::optional<Colour> answer) {
        // An empty answer makes the chooser act as if the user pressed Cancel.
        fixture.dialogs.chosenColour = answer;
        // Re-takes the baseline so that colours changed by an earlier choice, or by timers running
        // between calls, are not counted as painted by this click.
        snapshot();
        painted.clear();
        recording = true;
        console.findMenu(entry)->userClick();
        recording = false;
        return painted;
    }

    ProgramFixture fixture;
    Console& console = fixture.console();
    std::map<std::string, Colours> lastSeen;
    std::vector<std::string> painted;
    bool recording = false;
};

const Colour kTeal = hexColour("#008080");
const Colour kCream = hexColour("#FFF0C0");

TEST_F(ConsoleColoursTest, EachChooserPaintsExactlyItsGroupInOrder) {
    EXPECT_EQ(choose("font", kTeal), kTextGroup);
    for (const std::string& name : kTextGroup)
        EXPECT_EQ(console.findControl(name)->foreColour(), kTeal) << name;

    EXPECT_EQ(choose("background", kCream), kBackGroup);
    for (const std::string& name : kBackGroup)
        EXPECT_EQ(console.findControl(name)->backColour(), kCream) << name;
    // The background chooser leaves the text colour alone. Channel 4's text keeps the teal picked
    // before.
    EXPECT_EQ(console.get(Ctl::channel(4)).foreColour(), kTeal) << "the text colour stays";
}

TEST_F(ConsoleColoursTest, TheChooserOpensOnTheColourLastPickedBlackAtFirst) {
    choose("background", kCream);
    choose("font", kTeal);
    // Both choosers share one remembered colour. The first chooser opens on black; the font
    // chooser then opens on the cream just picked for the background.
    EXPECT_EQ(fixture.dialogs.colourRequests, (std::vector<Colour>{hexColour("#000000"), kCream}));
}

TEST_F(ConsoleColoursTest, CancelChangesNothing) {
    EXPECT_TRUE(choose("background", std::nullopt).empty())
        << "no black console for a user who cancels";
    choose("background", kCream);
    EXPECT_TRUE(choose("font", std::nullopt).empty())
        << "the texts do not take the back colour just chosen";
    // Cancelling the font chooser leaves bank-1 captions at their design black, not at the cream
    // that was just picked.
    EXPECT_EQ(console.get(Ctl::bank1Caption(0)).foreColour(), hexColour("#000000"));
}

TEST_F(ConsoleColoursTest, TheBankTwoNamesTakeTheTextColourWhileHidden) {
    ASSERT_FALSE(console.get(Ctl::bank2Caption(3)).visible());
    choose("font", kTeal);
    for (int row = 0; row < 20; ++row)
        EXPECT_EQ(console.get(Ctl::bank2Caption(row)).foreColour(), kTeal) << row;
    // Lets 500 ms of fixture time pass so the timers can run; the hidden caption must still hold
    // teal afterwards.
    fixture.time.advanceBy(500);
    EXPECT_EQ(console.get(Ctl::bank2Caption(3)).foreColour(), kTeal) << "and the follower keeps it";
}

TEST_F(ConsoleColoursTest, TheDarkHeadingsTheClockAndTheAlarmBoxNeverChange) {
    // The captions and boxes whose colours are fixed. Their colours before and after both choosers
    // must be equal in both fore and back.
    const char* fixed[] = {"Label4", "Label5", "Label6", "Label8", "Label11", "Text1"};
    std::map<std::string, Colours> before;
    for (const char* name : fixed)
        before[name] = colours(console.findControl(name));
    choose("font", kCream);
    choose("background", kTeal);
    for (const char* name : fixed)
        EXPECT_EQ(colours(console.findControl(name)), before[name]) << name;
}

} // namespace
} // namespace sylvane
