// The sleep timer in the whole program, heard on the offline output: the soundscape plays at full
// level until the last two minutes, fades evenly in decibels, and ends silent with the media
// player paused, the console and its settings file as they would have been without it; Play
// brings it back at full level. Off in the middle of the fade brings full level back at once. An
// alarm that rings is heard, whatever the sleep timer did or is doing.
#include "core/check_box.h"
#include "core/slider.h"
#include "support/heard_output.h"
#include "support/named_controls.h"
#include "support/program_fixture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace sylvane {
namespace {

using testing::channel;
using testing::controlValues;
using testing::ProgramFixture;

constexpr std::int64_t kMinute = 60'000;

// The loudest sample rendered over a stretch of virtual time.
float peakOver(ProgramFixture& fixture, std::int64_t ms) {
    return testing::peakOver(fixture.output, fixture.time, ms);
}

double decibelsOf(float peak, float fullPeak) {
    return 20 * std::log10(peak / fullPeak);
}

std::string settingsWrittenAtClose(ProgramFixture& fixture) {
    fixture.program->close();
    std::ifstream file(fixture.folder.path() / "config" / "settings.txt");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Surf playing, at its steady level: the full-level peak.
float startWithSurf(ProgramFixture& fixture) {
    fixture.startFully();
    channel(fixture.console(), "Surf").box.userClick();
    return peakOver(fixture, 1000);
}

TEST(SleepTimerInTheProgram, TheSoundFadesEvenlyThenThePlayerPausesAndPlayBringsItBack) {
    ProgramFixture fixture;
    const float full = startWithSurf(fixture);
    ASSERT_GT(full, 0.01f);
    const std::vector<int> before = controlValues(fixture.console());
    MediaPlayer& player = fixture.program->mediaPlayer();
    int changes = 0;
    player.changed.connect([&changes] { ++changes; });

    fixture.console().findMenu("sleep15")->userClick();
    const std::int64_t end = fixture.time.nowMs() + 15 * kMinute;
    fixture.time.advanceBy(13 * kMinute - 500);
    EXPECT_NEAR(decibelsOf(peakOver(fixture, 500), full), 0.0, 0.01) << "full level till 2 min";
    // The peak of each 100 ms ending `left` before the end: the level at its start.
    for (const std::int64_t left : {90'000, 60'000, 30'000, 6'000}) {
        fixture.time.advanceBy(end - left - 100 - fixture.time.nowMs());
        const double expected = -60.0 * (kMinute * 2 - left - 100) / (kMinute * 2);
        EXPECT_NEAR(decibelsOf(peakOver(fixture, 100), full), expected, 0.2) << left << " ms left";
    }
    EXPECT_TRUE(player.playing());
    EXPECT_EQ(changes, 0);

    fixture.time.advanceBy(end - fixture.time.nowMs());
    EXPECT_FALSE(player.playing()) << "paused as the media keys pause";
    EXPECT_EQ(changes, 1);
    EXPECT_LT(peakOver(fixture, 100), full / 1000) << "the last glide, from -60 dB to nothing";
    EXPECT_EQ(peakOver(fixture, 5000), 0.0f);
    EXPECT_EQ(controlValues(fixture.console()), before);
    EXPECT_EQ(fixture.console().findMenu("sleep")->caption(), "Sleep Timer");
    EXPECT_TRUE(fixture.console().findMenu("sleepoff")->checked());

    player.play();
    peakOver(fixture, 1000); // the resume fade
    EXPECT_NEAR(decibelsOf(peakOver(fixture, 500), full), 0.0, 0.01) << "full level again";

    // The same console without the sleep timer writes the same settings.
    ProgramFixture without;
    startWithSurf(without);
    const std::string settings = settingsWrittenAtClose(fixture);
    EXPECT_NE(settings, "");
    EXPECT_EQ(settings, settingsWrittenAtClose(without));
}

TEST(SleepTimerInTheProgram, OffInTheFadeBringsBackFullLevelAtOnce) {
    ProgramFixture fixture;
    const float full = startWithSurf(fixture);
    fixture.console().findMenu("sleep15")->userClick();
    fixture.time.advanceBy(14 * kMinute);
    EXPECT_NEAR(decibelsOf(peakOver(fixture, 100), full), -30.0, 0.2);

    fixture.console().findMenu("sleepoff")->userClick();
    EXPECT_LT(peakOver(fixture, 10), full / 2) << "a glide, not a click";
    EXPECT_NEAR(decibelsOf(peakOver(fixture, 100), full), 0.0, 0.01);
    fixture.time.advanceBy(2 * kMinute);
    EXPECT_TRUE(fixture.program->mediaPlayer().playing());
    EXPECT_NEAR(decibelsOf(peakOver(fixture, 500), full), 0.0, 0.01);
}

TEST(SleepTimerInTheProgram, ARingingAlarmIsHeardWhetherTheTimerHasPausedTheOutputOrIsFading) {
    for (const std::int64_t sleptMs : {15 * kMinute + 5000, 14 * kMinute}) {
        SCOPED_TRACE(sleptMs);
        ProgramFixture fixture;
        const float full = startWithSurf(fixture);
        Console& console = fixture.console();
        console.get(Ctl::AlarmBox).setText("11:00");
        console.menu(Menu::AlarmOn).userClick();
        console.findMenu("sleep15")->userClick();
        fixture.time.advanceBy(sleptMs);
        ASSERT_LT(peakOver(fixture, 100), full / 10) << "asleep, or nearly";

        fixture.wallClock.time = {11, 0, 0};
        fixture.time.advanceBy(1000); // the alarm's check, then the output's fade back in
        EXPECT_TRUE(fixture.program->mediaPlayer().playing());
        EXPECT_FALSE(fixture.program->sleepTimer().running());
        EXPECT_TRUE(console.findMenu("sleepoff")->checked());
        EXPECT_GT(decibelsOf(peakOver(fixture, 500), full), -0.5)
            << "Surf and the alarm at full level";
    }
}

} // namespace
} // namespace sylvane
