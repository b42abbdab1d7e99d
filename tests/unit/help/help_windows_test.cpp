// The help, recording help and about windows in the whole program, headless: what opens each, what
// their "Close" buttons do, that they close with the console in their order, and that each is
// built from its design (a few rows of it), with its "Close" button on top of the rest.
#include "support/program_fixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace sylvane {
namespace {

using testing::ProgramFixture;

class HelpWindowsTest : public ::testing::Test {
  protected:
    // Each test gets a fresh fixture whose program is already created, so all three help windows
    // exist before any is opened.
    HelpWindowsTest() { fixture.program->create(); }

    help::HelpWindows& help() { return fixture.program->helpWindows(); }
    // The fixture logs window names in the order they were shown and closed; back() is the most
    // recent.
    const std::vector<std::string>& shown() { return fixture.windows.shown; }
    const std::vector<std::string>& closed() { return fixture.windows.closed; }

    ProgramFixture fixture;
};

TEST_F(HelpWindowsTest, EachWindowOpensFromItsTriggerAndItsCloseClosesOnlyIt) {
    struct Case {
        std::string name;
        std::function<void()> open;
        help::TextWindow& window;
    };
    // Help and about open from the console's menu entries, and recording help opens through a
    // direct call.
    const Case cases[] = {
        {"Form3", [this] { fixture.console().menu(Menu::HelpDocs).userClick(); },
         help().helpWindow()},
        {"Form11", [this] { help().showRecordingHelp(); }, help().recordingHelpWindow()},
        {"Form2", [this] { fixture.console().menu(Menu::About).userClick(); },
         help().aboutWindow()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        EXPECT_EQ(shown().back(), c.name);
        EXPECT_TRUE(fixture.windows.isOpen(c.window));
        // Asked again, the same window is shown, which brings the open one to the front.
        c.open();
        EXPECT_EQ(shown().back(), c.name);

        // After this close, only this window's name is in the log and the console stays open. The
        // log is cleared so that the next case sees only its own close.
        c.window.closeButton().userClick();
        EXPECT_FALSE(fixture.windows.isOpen(c.window));
        EXPECT_EQ(closed(), std::vector<std::string>{c.name});
        EXPECT_TRUE(fixture.windows.isOpen(fixture.console()));
        fixture.windows.closed.clear();
    }
}

// The Close button closes the about window and then shows the console, so "frmMain" is the last
// shown. The window's close box records the close but shows nothing, so "Form2" stays last.
TEST_F(HelpWindowsTest, TheAboutButtonGivesTheConsoleTheFrontAndTheCloseBoxDoesNot) {
    help::TextWindow& about = help().aboutWindow();
    help().showAbout();
    about.closeButton().userClick();
    EXPECT_EQ(closed(), std::vector<std::string>{"Form2"});
    EXPECT_EQ(shown().back(), "frmMain");

    help().showAbout();
    fixture.windows.close(about); // the close box
    EXPECT_EQ(closed(), (std::vector<std::string>{"Form2", "Form2"}));
    EXPECT_EQ(shown().back(), "Form2");
}

TEST_F(HelpWindowsTest, TheConsolesClosingClosesAllThreeInTheirOrder) {
    // The 1500 ms let the engine load and the resume pass run before the exit. The answer true
    // accepts the question that the exit asks.
    fixture.time.advanceBy(1500); // the engine loads and the resume pass runs
    help().showAbout();
    help().showHelp();
    help().showRecordingHelp();
    fixture.dialogs.answer = true;
    fixture.console().get(Ctl::Exit).userClick();
    // Windows close in this fixed order, with the console last, not in the order they were opened
    // (about, help, recording help).
    EXPECT_EQ(closed(), (std::vector<std::string>{"Form11", "Form2", "Form3", "frmMain"}));
    for (help::TextWindow* window : help().all())
        EXPECT_FALSE(fixture.windows.isOpen(*window)) << window->name();
}

TEST_F(HelpWindowsTest, EachWindowHasItsCaptionSizeColourAndPlaceOfOpening) {
    struct Case {
        help::TextWindow& window;
        const char* name;
        const char* caption;
        Rect area;
        std::optional<Colour> back;
        WindowOpening opening;
    };
    // An empty back colour means that the design sets none. Only the about window opens at a given
    // point; the others open centred.
    const Case cases[] = {
        {help().helpWindow(), "Form3", "Help", {0, 0, 9900, 6735}, {}, WindowOpening::centred()},
        {help().recordingHelpWindow(),
         "Form11",
         "",
         {0, 0, 9915, 7020},
         hexColour("#E0E0E0"),
         WindowOpening::centred()},
        {help().aboutWindow(),
         "Form2",
         "Sylvane Lite V3.0",
         {0, 0, 4140, 5325},
         hexColour("#404040"),
         WindowOpening::at(5385, 3000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.window.name(), c.name);
        EXPECT_EQ(c.window.window().caption(), c.caption);
        EXPECT_EQ(c.window.window().place(), c.area);
        EXPECT_EQ(c.window.window().backColour(), c.back);
        EXPECT_EQ(c.window.opening(), c.opening);
        EXPECT_TRUE(c.window.fixedBorder());
    }
}

TEST_F(HelpWindowsTest, ControlsStandAtTheirPlacesWithTheirTexts) {
    struct Expected {
        const char* control;
        Rect place;
        const char* caption;
        bool bold;
    };
    struct Case {
        help::TextWindow& window;
        std::vector<Expected> controls;
    };
    const Case cases[] = {
        {help().helpWindow(),
         {{"Label1", {120, 120, 1935, 255}, "Getting Started:", true},
          {"Label9",
           {120, 2880, 9615, 615},
           "If you would like to set the color of the console, use the background and foreground "
           "color buttons from the options menu. Your color choices will be saved with your "
           "scenario. ",
           false},
          {"Command1", {8280, 6360, 1455, 255}, "Close", false}}},
        {help().recordingHelpWindow(),
         {{"Label4", {240, 1320, 4455, 255}, "Using compression take make your .wav smaller", true},
          {"Label6",
           {240, 2040, 4335, 255},
           "The recorder in Sylvane saves at 44100Hz, 8-bit",
           false},
          {"Label8", {240, 2640, 3495, 375}, "44100Hz, 22050Hz or 11025Hz", false},
          {"Line1", {240, 4200, 9480, 0}, "", false},
          {"Command1", {8400, 6600, 1335, 255}, "Close", false}}},
        {help().aboutWindow(),
         {{"Image1", {120, 120, 3900, 3900}, "", false},
          {"Label1", {120, 4080, 3900, 255}, "Designed and Programmed by:", false},
          {"Command1", {3000, 4800, 975, 375}, "Close", false}}},
    };
    for (const Case& c : cases)
        for (const Expected& expected : c.controls) {
            SCOPED_TRACE(c.window.name() + " " + expected.control);
            // ASSERT stops the test before a control that is missing would be dereferenced.
            const Control* control = c.window.findControl(expected.control);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->place(), expected.place);
            EXPECT_EQ(control->caption(), expected.caption);
            EXPECT_EQ(control->font().bold, expected.bold);
        }
    // The about window's texts are white on its dark grey.
    EXPECT_EQ(help().aboutWindow().findControl("Label5")->foreColour(), hexColour("#FFFFFF"));
}

// Being last among the controls puts the button on top. Its far corner must lie inside the
// window's size: for the help window, 8280 + 1455 = 9735 ≤ 9900 and 6360 + 255 = 6615 ≤ 6735.
TEST_F(HelpWindowsTest, TheCloseButtonIsOnTopInsideTheWindow) {
    // Where a label's place reaches under the button, the button stays the one clicked.
    for (help::TextWindow* window : help().all()) {
        const Rect area = window->window().place();
        const Rect close = window->closeButton().place();
        EXPECT_EQ(window->controls().back(), &window->closeButton()) << window->name();
        EXPECT_LE(close.left + close.width, area.width) << window->name();
        EXPECT_LE(close.top + close.height, area.height) << window->name();
    }
}

TEST(HelpWindowsPicture, TheAboutPictureComesFromTheProgramFolderAndMayBeMissing) {
    // The default fixture gives the about window a stretched picture whose source ends in
    // about.jpg.
    ProgramFixture withPicture;
    const auto* picture = withPicture.program->helpWindows().aboutWindow().picture();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->picture(), nullptr);
    EXPECT_TRUE(picture->picture()->source().ends_with("about.jpg"));
    EXPECT_TRUE(picture->stretch());

    // Built with the picture's name as its argument, this fixture's about window has no picture,
    // yet it still opens.
    ProgramFixture withoutPicture({"\\about.jpg"});
    EXPECT_EQ(withoutPicture.program->helpWindows().aboutWindow().picture()->picture(), nullptr);
    withoutPicture.program->helpWindows().showAbout();
    EXPECT_TRUE(withoutPicture.windows.isOpen(withoutPicture.program->helpWindows().aboutWindow()));
}

} // namespace
} // namespace sylvane
