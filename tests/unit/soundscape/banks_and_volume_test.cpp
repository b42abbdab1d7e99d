// The two random banks, "Clear Random", the colour follower, and the master volume with "Mute" and
// "Loud".
#include "console/random_sound_table.h"
#include "support/named_controls.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

namespace sylvane {
namespace {

using testing::ProgramFixture;
using testing::randomSound;

// Members initialise in declaration order, so fixture exists before console binds to its console.
// startFully then runs in the body once both are set.
class ConsoleTest : public ::testing::Test {
  protected:
    ConsoleTest() { fixture.startFully(); }
    ProgramFixture fixture;
    Console& console = fixture.console();
};

TEST_F(ConsoleTest, TheBankButtonsSwitchOnlyWhatIsVisible) {
    const auto horse = randomSound(console, "Horse", 1),
               bullfrog = randomSound(console, "Bullfrog");
    horse.slider.setValue(600);
    // Kept so the test can check that switching banks leaves the timer's interval as it was.
    const int interval = horse.timer.interval();
    // Bank2 hides itself and shows Bank1, swapping which captions and sliders are visible. Slider
    // values and timers stay as they were.
    console.get(Ctl::Bank2).click();
    EXPECT_FALSE(console.get(Ctl::Bank2).visible());
    EXPECT_TRUE(console.get(Ctl::Bank1).visible());
    EXPECT_FALSE(console.get(Ctl::bank1Caption(3)).visible());
    EXPECT_FALSE(horse.slider.visible());
    EXPECT_TRUE(console.get(Ctl::bank2Caption(3)).visible());
    EXPECT_TRUE(bullfrog.slider.visible());
    EXPECT_EQ(horse.slider.value(), 600);
    EXPECT_EQ(horse.timer.interval(), interval);
    console.get(Ctl::Bank1).click();
    EXPECT_TRUE(console.get(Ctl::bank1Caption(3)).visible());
    EXPECT_TRUE(randomSound(console, "Cows").slider.visible());
    EXPECT_FALSE(console.get(Ctl::bank2Caption(3)).visible());
    EXPECT_FALSE(randomSound(console, "Ships Horn", 2).slider.visible());
}

TEST_F(ConsoleTest, ClearRandomSwitchesEverySoundOffThroughItsSlider) {
    // Sliders whose row % 3 is 2 keep the 2000 they start at, so Clear Random meets both moved and
    // unmoved sliders.
    for (const auto& sound : console::randomSoundTable())
        if (sound.row % 3 != 2) console.get(Ctl::slider(sound.slider)).setValue(500);
    int changes = 0; // of sliders that already stand at 2000
    // The counter is hooked only to the sliders that already stand at 2000.
    for (const auto& sound : console::randomSoundTable())
        if (sound.row % 3 == 2)
            console.get(Ctl::slider(sound.slider)).changed.connect([&] { ++changes; });
    console.get(Ctl::ClearRandom).click();
    for (const auto& sound : console::randomSoundTable()) {
        EXPECT_EQ(console.get(Ctl::slider(sound.slider)).value(), 2000) << sound.caption;
        EXPECT_FALSE(console.timer(sound.timer).enabled()) << sound.caption;
    }
    EXPECT_EQ(changes, 0) << "sliders already at 2000 raise nothing";
}

TEST_F(ConsoleTest, BankTwoCaptionsFollowTheBankOneColourWithinHalfASecond) {
    console.get(Ctl::Bank2).click();
    console.get(Ctl::bank1Caption(0)).setForeColour(Colour{255, 0, 0});
    // 500 ms is the longest the follower may take, and all 20 bank-two captions are checked.
    fixture.time.advanceBy(500);
    for (int row = 0; row < 20; ++row)
        EXPECT_EQ(console.get(Ctl::bank2Caption(row)).foreColour(), (Colour{255, 0, 0}));
}

TEST_F(ConsoleTest, DraggingAVolumeSliderSetsItsGroupOnly) {
    // Checked before the release: the group's volume follows the drag while the slider is held.
    // Entries 4 and 35 belong to the background group, and 16 is a random sound.
    console.get(Ctl::BackgroundVolume).userDragTo(-3000);
    EXPECT_EQ(fixture.engine().volume(4), -3000);
    EXPECT_EQ(fixture.engine().volume(35), -3000);
    EXPECT_EQ(fixture.engine().volume(16), 0) << "random sounds keep their level";
    console.get(Ctl::BackgroundVolume).userRelease();
    console.get(Ctl::RandomVolume).userDragTo(-1200);
    console.get(Ctl::RandomVolume).userRelease();
    // Entries 10 and 56 are random sounds, while entry 9 belongs only to the overall group.
    EXPECT_EQ(fixture.engine().volume(10), -1200);
    EXPECT_EQ(fixture.engine().volume(56), -1200);
    EXPECT_EQ(fixture.engine().volume(9), 0) << "entry 9 is in the overall group only";
}

TEST_F(ConsoleTest, ArrowClicksAndProgramWritesMoveAVolumeSliderWithoutChangingAnyVolume) {
    // One arrow step down from 0 gives -200. Neither that step nor a program write reaches the
    // engine.
    console.get(Ctl::RandomVolume).userStep(-1, false);
    EXPECT_EQ(console.get(Ctl::RandomVolume).value(), -200);
    console.get(Ctl::BackgroundVolume).setValue(-2400);
    for (int entry : {1, 10, 36, 56})
        EXPECT_EQ(fixture.engine().volume(entry), 0) << entry;
}

TEST_F(ConsoleTest, MuteThenLoudRestoresEveryGroupAndNeverTouchesTheAlarm) {
    // Entry 57 is set on the engine directly and must hold -500 through both Mute and Loud, which
    // cover entries 1 to 56 only.
    fixture.engine().setVolume(57, -500); // whatever the alarm holds stays
    console.get(Ctl::Mute).click();
    EXPECT_FALSE(console.get(Ctl::Mute).visible());
    EXPECT_TRUE(console.get(Ctl::Loud).visible());
    for (const char* name : {"HScroll3", "HScroll22", "scrlVol"})
        EXPECT_EQ(static_cast<Slider*>(console.findControl(name))->value(), -3000) << name;
    for (int entry = 1; entry <= 56; ++entry)
        EXPECT_EQ(fixture.engine().volume(entry), -3000) << entry;
    EXPECT_EQ(fixture.engine().volume(57), -500);
    // Loud brings every entry and both group sliders back to 0.
    console.get(Ctl::Loud).click();
    EXPECT_TRUE(console.get(Ctl::Mute).visible());
    EXPECT_FALSE(console.get(Ctl::Loud).visible());
    for (int entry = 1; entry <= 56; ++entry)
        EXPECT_EQ(fixture.engine().volume(entry), 0) << entry;
    EXPECT_EQ(console.get(Ctl::BackgroundVolume).value(), 0);
    EXPECT_EQ(console.get(Ctl::RandomVolume).value(), 0);
    EXPECT_EQ(fixture.engine().volume(57), -500);
}

// Only create() runs here, so slider values set before the engine loads become its start volumes
// 1000 ms later, except the overall one, which is not applied.
TEST(MasterVolume, TheStartVolumesComeFromTheSlidersWhenTheEngineLoads) {
    ProgramFixture fixture;
    fixture.program->create();
    fixture.console().get(Ctl::BackgroundVolume).setValue(-1000);
    fixture.console().get(Ctl::RandomVolume).setValue(-1200);
    fixture.console().get(Ctl::OverallVolume).setValue(-3000);
    fixture.time.advanceBy(1000);
    EXPECT_EQ(fixture.engine().volume(4), -1000);
    EXPECT_EQ(fixture.engine().volume(20), -1200);
    EXPECT_EQ(fixture.engine().volume(9), 0) << "the overall level is not applied at start";
    EXPECT_EQ(fixture.engine().volume(57), 0);
}

} // namespace
} // namespace sylvane
