// The program's own wiring around the console: creation opens the console window, File > Exit
// closes it through the windows seam as its close box does, which ends the program, and the sound
// device is polled on the program's own timer.
#include "support/program_fixture.h"

#include <gtest/gtest.h>

namespace sylvane {
namespace {

using testing::ProgramFixture;

TEST(ProgramWiring, FileExitClosesTheConsoleWindowWhichEndsTheProgram) {
    ProgramFixture fixture;
    fixture.startFully();
    ASSERT_EQ(fixture.windows.shown, std::vector<std::string>{"frmMain"});
    ASSERT_TRUE(fixture.windows.isOpen(fixture.console()));
    ASSERT_TRUE(fixture.output.isOpen());

    fixture.console().findMenu("ex")->userClick();
    EXPECT_EQ(fixture.windows.closed, std::vector<std::string>{"frmMain"});
    EXPECT_FALSE(fixture.windows.isOpen(fixture.console()));
    EXPECT_FALSE(fixture.output.isOpen()) << "the closing sequence releases the engine";
}

TEST(ProgramWiring, TheSoundDeviceIsPolledEveryQuarterSecond) {
    ProgramFixture fixture;
    fixture.startFully(); // the device is open; now is 1500 ms, the time of a poll
    const int polls = fixture.output.pollCount();
    ASSERT_GT(polls, 0);
    fixture.time.advanceBy(249);
    EXPECT_EQ(fixture.output.pollCount(), polls);
    fixture.time.advanceBy(1);
    EXPECT_EQ(fixture.output.pollCount(), polls + 1);
    fixture.time.advanceBy(1000);
    EXPECT_EQ(fixture.output.pollCount(), polls + 5);
}

} // namespace
} // namespace sylvane
