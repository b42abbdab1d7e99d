// The program as the desktop's media keys see it: pausing fades the whole output to silence and
// playing brings it back, with the console, its loops and its random sounds going on untouched;
// the title follows the last preset applied and the picture the scene picture on show.
#include "core/check_box.h"
#include "core/slider.h"
#include "support/heard_output.h"
#include "support/named_controls.h"
#include "support/program_fixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace sylvane {
namespace {

using testing::channel;
using testing::controlValues;
using testing::ProgramFixture;
using testing::randomSound;

// The loudest sample rendered over a stretch of virtual time.
float peakOver(ProgramFixture& fixture, std::int64_t ms) {
    return testing::peakOver(fixture.output, fixture.time, ms);
}

TEST(MediaPlayer, PauseSilencesTheOutputAndPlayBringsItBackWithTheConsoleUntouched) {
    ProgramFixture fixture;
    fixture.startFully();
    MediaPlayer& player = fixture.program->mediaPlayer();
    const auto surf = channel(fixture.console(), "Surf");
    surf.box.userClick();
    const auto sparrow = randomSound(fixture.console(), "Sparrow");
    sparrow.slider.setValue(1500);
    ASSERT_GT(peakOver(fixture, 500), 0.01f);
    const std::vector<int> before = controlValues(fixture.console());
    int changes = 0;
    player.changed.connect([&changes] { ++changes; });

    const std::int64_t sparrowDue = sparrow.timer.dueAtMs();
    player.playPause();
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(sparrow.timer.dueAtMs(), sparrowDue) << "the random sound keeps its schedule";
    peakOver(fixture, 1000);
    EXPECT_EQ(peakOver(fixture, 2000), 0.0f) << "silence holds";
    EXPECT_EQ(controlValues(fixture.console()), before);
    EXPECT_TRUE(fixture.engine().isPlaying(surf.loopEntry)) << "the loop plays on, silently";
    EXPECT_TRUE(sparrow.timer.enabled());
    player.pause();
    EXPECT_EQ(changes, 1) << "pausing when paused changes nothing";

    player.playPause();
    EXPECT_TRUE(player.playing());
    EXPECT_EQ(changes, 2);
    peakOver(fixture, 1000);
    EXPECT_GT(peakOver(fixture, 500), 0.01f);
    EXPECT_EQ(controlValues(fixture.console()), before);
}

TEST(MediaPlayer, StopPausesAndPlayOnlyResumes) {
    ProgramFixture fixture;
    fixture.startFully();
    MediaPlayer& player = fixture.program->mediaPlayer();
    player.stop();
    EXPECT_FALSE(player.playing());
    EXPECT_TRUE(fixture.engine().outputPaused());
    player.play();
    player.play();
    EXPECT_TRUE(player.playing());
    EXPECT_FALSE(fixture.engine().outputPaused());
}

TEST(MediaPlayer, TheTitleIsTheLastPresetAppliedAndThePictureTheOneOnShow) {
    ProgramFixture fixture;
    fixture.startFully();
    MediaPlayer& player = fixture.program->mediaPlayer();
    EXPECT_EQ(player.title(), "My soundscape");
    EXPECT_FALSE(player.pictureFile().empty()) << "the start picture";
    int changes = 0;
    player.changed.connect([&changes] { ++changes; });

    fixture.console().get(Ctl::command(4)).userClick(); // "Storm"
    EXPECT_EQ(player.title(), "Storm");
    EXPECT_EQ(player.pictureFile(), fixture.folder.path() / "lightning.jpg");
    EXPECT_GE(changes, 1);

    fixture.console().get(Ctl::command(11)).userClick(); // "Fireside"
    EXPECT_EQ(player.title(), "Fireside");
    EXPECT_EQ(player.pictureFile(), fixture.folder.path() / "firepic.gif");
    // Ticking a channel shows its picture; the title stays the preset's.
    channel(fixture.console(), "Surf").box.userClick();
    EXPECT_EQ(player.title(), "Fireside");
    EXPECT_NE(player.pictureFile(), fixture.folder.path() / "firepic.gif");
}

} // namespace
} // namespace sylvane
