// The background channels and the resume pass on the real engine with the offline output.
#include "support/program_fixture.h"

#include <gtest/gtest.h>

namespace sylvane {
namespace {

using testing::ProgramFixture;

std::string shownPicture(Console& console) {
    const auto& picture = console.picture1().picture();
    return picture ? std::filesystem::path(picture->source()).filename().string() : "";
}

TEST(BackgroundChannels, ATickStartsTheLoopWithItsPictureAndAClearStopsIt) {
    ProgramFixture fixture;
    fixture.startFully();
    Console& console = fixture.console();
    console.check(4).setValue(1); // Surf
    fixture.time.advanceBy(10);
    EXPECT_TRUE(fixture.engine().isPlaying(4));
    EXPECT_EQ(shownPicture(console), "sunset.jpg");
    console.check(4).setValue(2); // greyed is off too
    fixture.time.advanceBy(10);
    EXPECT_FALSE(fixture.engine().isPlaying(4));
    EXPECT_EQ(shownPicture(console), "sunset.jpg") << "clearing never changes the picture";
}

TEST(BackgroundChannels, AClearedLoopResumesWhereItStopped) {
    ProgramFixture fixture;
    fixture.startFully();
    Console& console = fixture.console();
    console.check(7).setValue(1);
    fixture.time.advanceBy(120);
    console.check(7).setValue(0);
    fixture.time.advanceBy(50);
    const auto stoppedAt = fixture.engine().position(7);
    EXPECT_GT(stoppedAt, 0);
    fixture.time.advanceBy(300);
    EXPECT_EQ(fixture.engine().position(7), stoppedAt);
    console.check(7).setValue(1);
    fixture.time.advanceBy(10);
    const auto resumed = fixture.engine().position(7);
    EXPECT_GT(resumed, stoppedAt);
    EXPECT_LT(resumed, stoppedAt + 44100 / 10) << "resumed, not restarted from the beginning";
}

TEST(BackgroundChannels, BrookAndHeavyRainShareOneLoop) {
    ProgramFixture fixture;
    fixture.startFully();
    Console& console = fixture.console();
    console.check(12).setValue(1);
    fixture.time.advanceBy(100);
    const auto before = fixture.engine().position(32);
    console.check(15).setValue(1);
    fixture.time.advanceBy(10);
    EXPECT_GT(fixture.engine().position(32), before) << "no restart";
    EXPECT_EQ(shownPicture(console), "raindrops2.jpg");
    console.check(12).setValue(0);
    fixture.time.advanceBy(10);
    EXPECT_FALSE(fixture.engine().isPlaying(32)) << "clearing either box silences the shared loop";
    console.check(15).setValue(0);
    console.check(15).setValue(1);
    fixture.time.advanceBy(10);
    EXPECT_TRUE(fixture.engine().isPlaying(32));
}

TEST(BackgroundChannels, BeforeTheEngineIsReadyABoxChangesNothingButItself) {
    ProgramFixture fixture;
    fixture.program->create();
    const std::string startPicture = shownPicture(fixture.console());
    fixture.console().check(4).setValue(1);
    EXPECT_EQ(fixture.console().check(4).value(), 1);
    EXPECT_EQ(shownPicture(fixture.console()), startPicture);
    EXPECT_FALSE(fixture.engine().isPlaying(4));
}

TEST(ResumePass, StartsTheLoopsTickedBeforeTheEngineWasReadyWithTheResumeOrderPicture) {
    struct Case {
        std::vector<int> ticked;
        std::vector<int> loops;
        std::string picture;
    };
    const Case cases[] = {
        {{12, 14}, {32, 30}, "riverpool.jpg"}, // Water Flow comes after Brook in the resume order
        {{15}, {32}, "thunder.gif"},
        {{4}, {4}, "sunset.jpg"},
        {{}, {}, "english fence.jpg"},
    };
    for (const Case& c : cases) {
        ProgramFixture fixture;
        fixture.program->create();
        for (int box : c.ticked)
            fixture.console().check(box).setValue(1);
        fixture.time.advanceBy(1000);
        for (int entry : c.loops)
            EXPECT_FALSE(fixture.engine().isPlaying(entry)) << "not before the pass";
        fixture.time.advanceBy(510);
        for (int entry : c.loops)
            EXPECT_TRUE(fixture.engine().isPlaying(entry)) << entry;
        EXPECT_EQ(shownPicture(fixture.console()), c.picture);
        EXPECT_FALSE(fixture.console().timer(25).enabled());
    }
}

TEST(ResumePass, ArmsTheFirstBankBelow2000AndLeavesTheSecondBankAlone) {
    ProgramFixture fixture;
    fixture.program->create();
    Console& console = fixture.console();
    console.hScroll(7).setValue(1999); // armed by the pass: only 2000 is off at a tick
    console.hScroll(25).setValue(1999);
    fixture.time.advanceBy(1510);
    EXPECT_TRUE(console.timer(6).enabled());
    EXPECT_FALSE(console.timer(33).enabled());
    EXPECT_FALSE(console.timer(1).enabled());
}

TEST(ScenePicture, AMissingPictureLeavesThePreviousOneOnShow) {
    ProgramFixture fixture({"\\sunset.jpg"});
    fixture.startFully();
    Console& console = fixture.console();
    console.check(1).setValue(1);
    ASSERT_EQ(shownPicture(console), "firepic.gif");
    console.check(4).setValue(1);
    EXPECT_EQ(shownPicture(console), "firepic.gif");
    fixture.time.advanceBy(10);
    EXPECT_TRUE(fixture.engine().isPlaying(4)) << "the sound starts all the same";
}

} // namespace
} // namespace sylvane
