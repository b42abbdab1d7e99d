// The recorder in the whole program: the console's "Record" opens it, its "Help" opens the
// recording help, and the console's closing closes the save dialog, the recording help and then
// the recorder, which closes its device.
#include "support/program_fixture.h"

#include <gtest/gtest.h>

namespace sylvane {
namespace {

TEST(RecorderInTheProgram, RecordOpensItAndTheConsoleClosesBothWindowsWithTheDevice) {
    testing::ProgramFixture fixture;
    fixture.startFully();
    auto& recorder = fixture.program->recorder();
    fixture.console().get(Ctl::Record).userClick();
    ASSERT_TRUE(fixture.windows.isOpen(recorder.window()));
    recorder.window().recordButton().userClick();
    fixture.time.advanceBy(1000);
    recorder.window().stopButton().userClick();
    recorder.window().saveButton().userClick();
    ASSERT_TRUE(fixture.windows.isOpen(recorder.saveDialog()));
    recorder.window().helpButton().userClick();
    ASSERT_TRUE(fixture.windows.isOpen(fixture.program->helpWindows().recordingHelpWindow()));

    fixture.windows.close(fixture.console());
    EXPECT_EQ(fixture.windows.closed,
              (std::vector<std::string>{"Form10", "Form11", "Form8", "frmMain"}));
    EXPECT_EQ(fixture.captureDevice.commands.back(), "close capture");
    // The recorder's timers stopped with it.
    const auto sent = fixture.captureDevice.commands.size();
    fixture.time.advanceBy(2000);
    EXPECT_EQ(fixture.captureDevice.commands.size(), sent);
}

} // namespace
} // namespace sylvane
