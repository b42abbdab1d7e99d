// The ways out of the program: "Exit" asks first and Cancel changes nothing; every way runs the one
// closing sequence once, which releases the engine and closes the other windows in their order.
#include "core/window_model.h"
#include "support/named_controls.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

namespace sylvane {
namespace {

using testing::ProgramFixture;

TEST(Closing, ExitAsksAndCancelLetsEverythingPlayOn) {
    ProgramFixture fixture;
    fixture.startFully();
    const auto surf = testing::channel(fixture.console(), "Surf");
    surf.box.setValue(1);
    fixture.time.advanceBy(10);
    const int loop = surf.loopEntry;
    ASSERT_TRUE(fixture.engine().isPlaying(loop));

    fixture.dialogs.answer = false;
    fixture.console().get(Ctl::Exit).userClick();
    ASSERT_EQ(fixture.dialogs.shown.size(), 1u);
    EXPECT_EQ(fixture.dialogs.shown[0].title, "Confirm Quit");
    EXPECT_EQ(fixture.dialogs.shown[0].text, " Are you sure? ");
    EXPECT_EQ(fixture.dialogs.shown[0].icon, Dialogs::Icon::None);
    EXPECT_TRUE(fixture.windows.isOpen(fixture.console()));
    EXPECT_TRUE(fixture.output.isOpen());
    fixture.time.advanceBy(10);
    EXPECT_TRUE(fixture.engine().isPlaying(loop));
    EXPECT_EQ(surf.box.value(), 1);
}

TEST(Closing, ExitWithOkClosesTheConsoleAndThenTheOtherWindowsInTheirOrder) {
    ProgramFixture fixture;
    fixture.startFully();
    // The program's own windows, opened in another order than they close; the help and recording
    // help windows are not open and are skipped.
    WindowModel& about = fixture.program->helpWindows().aboutWindow();
    fixture.console().get(Ctl::Record).userClick();
    fixture.windows.show(about);
    fixture.program->recorder().saveDialog().open();

    fixture.dialogs.answer = true;
    fixture.console().get(Ctl::Exit).userClick();
    // The console's closing closes the others, so the console is gone last.
    EXPECT_EQ(fixture.windows.closed,
              (std::vector<std::string>{"Form10", "Form2", "Form8", "frmMain"}));
    EXPECT_FALSE(fixture.output.isOpen());
}

TEST(Closing, AClosingThatArrivesWhileTheQuestionIsOpenRunsOnceAndOkAfterItDoesNothing) {
    ProgramFixture fixture;
    fixture.startFully();
    fixture.console().get(Ctl::Record).userClick();
    // A signal or the end of the session closes the console while "Confirm Quit" is open.
    fixture.dialogs.whileShown = [&] { fixture.windows.close(fixture.console()); };
    fixture.dialogs.answer = true;
    fixture.console().get(Ctl::Exit).userClick();
    EXPECT_EQ(fixture.windows.closed, (std::vector<std::string>{"Form8", "frmMain"}));

    // Once closed, "Exit" asks nothing more and closing again does nothing.
    fixture.dialogs.whileShown = nullptr;
    fixture.console().get(Ctl::Exit).click();
    fixture.program->close();
    EXPECT_EQ(fixture.dialogs.shown.size(), 1u);
    EXPECT_EQ(fixture.windows.closed.size(), 2u);
}

} // namespace
} // namespace sylvane
