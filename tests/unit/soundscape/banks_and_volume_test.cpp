// The two random banks, "Clear Random", the colour follower, and the master volume with "Mute" and
// "Loud".
#include "support/program_fixture.h"

#include <gtest/gtest.h>

namespace sylvane {
namespace {

using testing::ProgramFixture;

class ConsoleTest : public ::testing::Test {
  protected:
    ConsoleTest() { fixture.startFully(); }
    ProgramFixture fixture;
    Console& console = fixture.console();
};

TEST_F(ConsoleTest, TheBankButtonsSwitchOnlyWhatIsVisible) {
    console.hScroll(5).setValue(600);
    const int interval = console.timer(4).interval();
    console.command(24).click();
    EXPECT_FALSE(console.command(24).visible());
    EXPECT_TRUE(console.command(23).visible());
    EXPECT_FALSE(console.label1(3).visible());
    EXPECT_FALSE(console.hScroll(5).visible());
    EXPECT_TRUE(console.label15(3).visible());
    EXPECT_TRUE(console.hScroll(26).visible());
    EXPECT_EQ(console.hScroll(5).value(), 600);
    EXPECT_EQ(console.timer(4).interval(), interval);
    console.command(23).click();
    EXPECT_TRUE(console.label1(3).visible());
    EXPECT_TRUE(console.hScroll(21).visible());
    EXPECT_FALSE(console.label15(3).visible());
    EXPECT_FALSE(console.hScroll(42).visible());
}

TEST_F(ConsoleTest, ClearRandomSwitchesEverySoundOffThroughItsSlider) {
    for (int slider : {1, 2, 7, 21, 25, 42})
        console.hScroll(slider).setValue(500);
    int changes = 0; // of sliders that already stand at 2000
    for (int n : {4, 30})
        console.hScroll(n).changed.connect([&] { ++changes; });
    console.command(2).click();
    for (int n = 1; n <= 42; ++n)
        if (n != 3 && n != 22) EXPECT_EQ(console.hScroll(n).value(), 2000) << n;
    EXPECT_EQ(changes, 0) << "sliders already at 2000 raise nothing";
    for (int n : {1, 2, 6, 20, 33, 50})
        EXPECT_FALSE(console.timer(n).enabled()) << n;
}

TEST_F(ConsoleTest, BankTwoCaptionsFollowTheBankOneColourWithinHalfASecond) {
    console.command(24).click();
    console.label1(0).setForeColour(Colour{255, 0, 0});
    fixture.time.advanceBy(500);
    for (int row = 0; row < 20; ++row)
        EXPECT_EQ(console.label15(row).foreColour(), (Colour{255, 0, 0}));
}

TEST_F(ConsoleTest, DraggingAVolumeSliderSetsItsGroupOnly) {
    console.scrlVol().userDragTo(-3000);
    EXPECT_EQ(fixture.engine().volume(4), -3000);
    EXPECT_EQ(fixture.engine().volume(35), -3000);
    EXPECT_EQ(fixture.engine().volume(16), 0) << "random sounds keep their level";
    console.scrlVol().userRelease();
    console.hScroll(3).userDragTo(-1200);
    console.hScroll(3).userRelease();
    EXPECT_EQ(fixture.engine().volume(10), -1200);
    EXPECT_EQ(fixture.engine().volume(56), -1200);
    EXPECT_EQ(fixture.engine().volume(9), 0) << "entry 9 is in the overall group only";
}

TEST_F(ConsoleTest, ArrowClicksAndProgramWritesMoveAVolumeSliderWithoutChangingAnyVolume) {
    console.hScroll(3).userStep(-1, false);
    EXPECT_EQ(console.hScroll(3).value(), -200);
    console.scrlVol().setValue(-2400);
    for (int entry : {1, 10, 36, 56})
        EXPECT_EQ(fixture.engine().volume(entry), 0) << entry;
}

TEST_F(ConsoleTest, MuteThenLoudRestoresEveryGroupAndNeverTouchesTheAlarm) {
    fixture.engine().setVolume(57, -500); // whatever the alarm holds stays
    console.command(12).click();
    EXPECT_FALSE(console.command(12).visible());
    EXPECT_TRUE(console.command(22).visible());
    for (const char* name : {"HScroll3", "HScroll22", "scrlVol"})
        EXPECT_EQ(static_cast<Slider*>(console.findControl(name))->value(), -3000) << name;
    for (int entry = 1; entry <= 56; ++entry)
        EXPECT_EQ(fixture.engine().volume(entry), -3000) << entry;
    EXPECT_EQ(fixture.engine().volume(57), -500);
    console.command(22).click();
    EXPECT_TRUE(console.command(12).visible());
    EXPECT_FALSE(console.command(22).visible());
    for (int entry = 1; entry <= 56; ++entry)
        EXPECT_EQ(fixture.engine().volume(entry), 0) << entry;
    EXPECT_EQ(console.scrlVol().value(), 0);
    EXPECT_EQ(console.hScroll(3).value(), 0);
    EXPECT_EQ(fixture.engine().volume(57), -500);
}

TEST(MasterVolume, TheStartVolumesComeFromTheSlidersWhenTheEngineLoads) {
    ProgramFixture fixture;
    fixture.program->create();
    fixture.console().scrlVol().setValue(-1000);
    fixture.console().hScroll(3).setValue(-1200);
    fixture.console().hScroll(22).setValue(-3000);
    fixture.time.advanceBy(1000);
    EXPECT_EQ(fixture.engine().volume(4), -1000);
    EXPECT_EQ(fixture.engine().volume(20), -1200);
    EXPECT_EQ(fixture.engine().volume(9), 0) << "the overall level is not applied at start";
    EXPECT_EQ(fixture.engine().volume(57), 0);
}

} // namespace
} // namespace sylvane
