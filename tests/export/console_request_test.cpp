// What a start asks of the console waits until the engine is ready and the resume pass has run,
// then applies once: a preset presses its button, a soundscape file loads, a bad file is told.
#include "command_line/console_request.h"
#include "presets/preset_table.h"
#include "soundscape_files/soundscape_files.h"
#include "support/program_fixture.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace sylvane::command_line {
namespace {

using sylvane::testing::ProgramFixture;
using ::testing::HasSubstr;

int ticked(Console& console) {
    int boxes = 0;
    for (int box = 1; box <= Console::kChannels; ++box)
        boxes += console.get(Ctl::channel(box)).value() == 1 ? box * 100 : 0;
    return boxes;
}

TEST(ConsoleRequests, APresetAskedAtStartIsAppliedOnceTheConsoleIsReady) {
    ProgramFixture fixture;
    ConsoleRequests requests(*fixture.program, fixture.queue, fixture.dialogs);
    fixture.program->create();
    requests.request({std::string("Storm"), std::nullopt});
    fixture.time.advanceBy(1000); // the engine is ready; the resume pass is still to come
    ASSERT_TRUE(fixture.engine().ready());
    EXPECT_EQ(fixture.console().get(Ctl::channel(8)).value(), 0) << "not before the resume pass";
    fixture.time.advanceBy(500 + ConsoleRequests::kLookInterval);
    EXPECT_EQ(ticked(fixture.console()), 800 + 1300) << "Storm ticks Thunder and Rain On Roof";
    // Applied once: the user's changes afterwards stay.
    fixture.console().get(Ctl::channel(8)).setValue(0);
    fixture.time.advanceBy(10 * ConsoleRequests::kLookInterval);
    EXPECT_EQ(fixture.console().get(Ctl::channel(8)).value(), 0);
}

TEST(ConsoleRequests, ASoundscapeFileLoadsAndABadOneIsTold) {
    ProgramFixture fixture;
    fixture.startFully();
    ConsoleRequests requests(*fixture.program, fixture.queue, fixture.dialogs);
    const auto saved = fixture.folder.path() / "mine.txt";
    fixture.dialogs.chosenFile = saved;
    fixture.console().get(Ctl::channel(4)).setValue(1);
    fixture.program->soundscapeFiles().save();
    fixture.console().get(Ctl::channel(4)).setValue(0);

    requests.request({std::nullopt, saved});
    EXPECT_EQ(fixture.console().get(Ctl::channel(4)).value(), 1)
        << "a ready console applies at once";

    std::ofstream(fixture.folder.path() / "bad.txt") << "1,2,3\r\n";
    requests.request({std::nullopt, fixture.folder.path() / "bad.txt"});
    ASSERT_FALSE(fixture.dialogs.shown.empty());
    EXPECT_EQ(fixture.dialogs.shown.back().title, "Load User Config");
    EXPECT_THAT(fixture.dialogs.shown.back().text, HasSubstr("could not be loaded"));
    EXPECT_THAT(fixture.dialogs.shown.back().text,
                HasSubstr("Nothing on the console was changed."));
    EXPECT_EQ(fixture.console().get(Ctl::channel(4)).value(), 1);
}

} // namespace
} // namespace sylvane::command_line
