// The background channels and the resume pass on the real engine with the offline output.
#include "support/named_controls.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

namespace sylvane {
namespace {

using testing::channel;
using testing::ProgramFixture;
using testing::randomSound;

// Returns an empty string when no picture is shown, and otherwise only the file name of its
// source, so the checks do not depend on the folder.
std::string shownPicture(Console& console) {
    const auto& picture = console.get(Ctl::ScenePicture).picture();
    return picture ? std::filesystem::path(picture->source()).filename().string() : "";
}

TEST(BackgroundChannels, ATickStartsTheLoopWithItsPictureAndAClearStopsIt) {
    ProgramFixture fixture;
    fixture.startFully();
    Console& console = fixture.console();
    const auto surf = channel(console, "Surf");
    surf.box.setValue(1);
    fixture.time.advanceBy(10);
    EXPECT_TRUE(fixture.engine().isPlaying(surf.loopEntry));
    EXPECT_EQ(shownPicture(console), "sunset.jpg");
    // Value 2, greyed, stops the loop just as 0 does.
    surf.box.setValue(2); // greyed is off too
    fixture.time.advanceBy(10);
    EXPECT_FALSE(fixture.engine().isPlaying(surf.loopEntry));
    EXPECT_EQ(shownPicture(console), "sunset.jpg") << "clearing never changes the picture";
}

TEST(BackgroundChannels, AClearedLoopResumesWhereItStopped) {
    ProgramFixture fixture;
    fixture.startFully();
    const auto rain = channel(fixture.console(), "Light Rain");
    rain.box.setValue(1);
    // The loop plays for 120 ms, is cleared, and runs on for 50 ms before the stop position is
    // read.
    fixture.time.advanceBy(120);
    rain.box.setValue(0);
    fixture.time.advanceBy(50);
    const auto stoppedAt = fixture.engine().position(rain.loopEntry);
    EXPECT_GT(stoppedAt, 0);
    // 300 ms with the box clear must not move the position.
    fixture.time.advanceBy(300);
    EXPECT_EQ(fixture.engine().position(rain.loopEntry), stoppedAt);
    rain.box.setValue(1);
    fixture.time.advanceBy(10);
    const auto resumed = fixture.engine().position(rain.loopEntry);
    // A restart from the beginning would land below stoppedAt. A resume lands above it, and within
    // 44100 / 10 = 4410 of it after 10 ms.
    EXPECT_GT(resumed, stoppedAt);
    EXPECT_LT(resumed, stoppedAt + 44100 / 10) << "resumed, not restarted from the beginning";
}

TEST(BackgroundChannels, BrookAndHeavyRainShareOneLoopThatPlaysWhileEitherIsTicked) {
    ProgramFixture fixture;
    fixture.startFully();
    Console& console = fixture.console();
    const auto brook = channel(console, "Brook"), heavyRain = channel(console, "Heavy Rain");
    // Both channels report the same loop entry, so the rest of the test drives that one entry from
    // two boxes.
    ASSERT_EQ(brook.loopEntry, heavyRain.loopEntry);
    const int loop = brook.loopEntry;
    brook.box.setValue(1);
    fixture.time.advanceBy(100);
    const auto before = fixture.engine().position(loop);
    heavyRain.box.setValue(1);
    fixture.time.advanceBy(10);
    // Ticking the second box while the loop plays lets its position run on.
    EXPECT_GT(fixture.engine().position(loop), before) << "no restart";
    EXPECT_EQ(shownPicture(console), "raindrops2.jpg");
    brook.box.setValue(0);
    fixture.time.advanceBy(10);
    EXPECT_TRUE(fixture.engine().isPlaying(loop)) << "Heavy Rain is still ticked";
    // 2, greyed, counts as not ticked.
    heavyRain.box.setValue(2);
    fixture.time.advanceBy(10);
    EXPECT_FALSE(fixture.engine().isPlaying(loop)) << "neither box is ticked";
    // Three changes come with no time between them, and only the final state, Brook alone ticked,
    // decides the loop.
    heavyRain.box.setValue(1);
    brook.box.setValue(1);
    heavyRain.box.setValue(0);
    fixture.time.advanceBy(10);
    EXPECT_TRUE(fixture.engine().isPlaying(loop)) << "Brook is still ticked";
}

// create() alone leaves the engine not ready. The tick is kept in the box, with no picture change
// and no sound.
TEST(BackgroundChannels, BeforeTheEngineIsReadyABoxChangesNothingButItself) {
    ProgramFixture fixture;
    fixture.program->create();
    const std::string startPicture = shownPicture(fixture.console());
    const auto surf = channel(fixture.console(), "Surf");
    surf.box.setValue(1);
    EXPECT_EQ(surf.box.value(), 1);
    EXPECT_EQ(shownPicture(fixture.console()), startPicture);
    EXPECT_FALSE(fixture.engine().isPlaying(surf.loopEntry));
}

TEST(ResumePass, StartsTheLoopsTickedBeforeTheEngineWasReadyWithTheResumeOrderPicture) {
    struct Case {
        std::vector<std::string_view> ticked;
        std::string picture;
    };
    // Each case gets a new fixture. With two boxes ticked, the picture is that of the later
    // channel in the resume order, and with none it is english fence.jpg.
    const Case cases[] = {
        {{"Brook", "Water Flow"},
         "riverpool.jpg"}, // Water Flow comes after Brook in the resume order
        {{"Heavy Rain"}, "thunder.gif"},
        {{"Surf"}, "sunset.jpg"},
        {{}, "english fence.jpg"},
    };
    for (const Case& c : cases) {
        ProgramFixture fixture;
        fixture.program->create();
        std::vector<int> loops;
        for (std::string_view caption : c.ticked) {
            const auto ticked = channel(fixture.console(), caption);
            ticked.box.setValue(1);
            loops.push_back(ticked.loopEntry);
        }
        // 1000 ms after create is still before the pass, and 510 ms more is after it.
        fixture.time.advanceBy(1000);
        for (int entry : loops)
            EXPECT_FALSE(fixture.engine().isPlaying(entry)) << "not before the pass";
        fixture.time.advanceBy(510);
        for (int entry : loops)
            EXPECT_TRUE(fixture.engine().isPlaying(entry)) << entry;
        EXPECT_EQ(shownPicture(fixture.console()), c.picture);
        // The resume timer is off once the pass has run.
        EXPECT_FALSE(fixture.console().resumeTimer().enabled());
    }
}

// 1510 ms covers the pass, as in the test above. Thunder in the first bank is armed, the crow in
// the second bank is not, and Fire, left at 2000, is not either.
TEST(ResumePass, ArmsTheFirstBankBelow2000AndLeavesTheSecondBankAlone) {
    ProgramFixture fixture;
    fixture.program->create();
    Console& console = fixture.console();
    const auto thunder = randomSound(console, "Thunder"), crow = randomSound(console, "Crow");
    thunder.slider.setValue(1999); // armed by the pass: only 2000 is off at a tick
    crow.slider.setValue(1999);
    fixture.time.advanceBy(1510);
    EXPECT_TRUE(thunder.timer.enabled());
    EXPECT_FALSE(crow.timer.enabled());
    EXPECT_FALSE(randomSound(console, "Fire").timer.enabled());
}

TEST(ScenePicture, AMissingPictureLeavesThePreviousOneOnShow) {
    // The fixture is given sunset.jpg, Surf's picture, as the missing one.
    ProgramFixture fixture({"\\sunset.jpg"});
    fixture.startFully();
    Console& console = fixture.console();
    channel(console, "Fire Crackling").box.setValue(1);
    // The picture changes at the tick itself, with no time advanced.
    ASSERT_EQ(shownPicture(console), "firepic.gif");
    const auto surf = channel(console, "Surf");
    surf.box.setValue(1);
    EXPECT_EQ(shownPicture(console), "firepic.gif");
    fixture.time.advanceBy(10);
    EXPECT_TRUE(fixture.engine().isPlaying(surf.loopEntry)) << "the sound starts all the same";
}

} // namespace
} // namespace sylvane
