// The clock and the alarm: the clock label follows the wall clock every second; the alarm box is
// compared with the time as text, so some texts ring at once and some never; a ringing alarm goes
// on until "Alarm Off", past midnight too; a soundscape file's "OFF" disarms without silencing;
// the alarm check wakes the program only while the alarm is armed.
#include "audio/catalogue_table.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

namespace sylvane {
namespace {

using testing::ProgramFixture;

// A stopped sound fades out over a few milliseconds (no click), less than one alarm check.
constexpr int kStopRamp = 10;

class AlarmTest : public ::testing::Test {
  protected:
    AlarmTest() { fixture.startFully(); }

    void setTime(int hours, int minutes, int seconds) {
        fixture.wallClock.time = {hours, minutes, seconds};
    }
    void chooseMenu(const char* name) { fixture.console().findMenu(name)->userClick(); }
    // Whether the alarm sound is heard once the given time has passed. The output renders what
    // was started at a moment from the next millisecond on: "within 20 ms" is heard after 21.
    bool soundingAfter(int milliseconds) {
        fixture.time.advanceBy(milliseconds);
        return fixture.engine().isPlaying(audio::kAlarmEntry);
    }
    bool checked(const char* entry) { return fixture.console().findMenu(entry)->checked(); }
    // The alarm box set to alarmText and the wall clock to now, then "Alarm On" chosen.
    void armAt(const char* alarmText, TimeOfDay now) {
        console.get(Ctl::AlarmBox).setText(alarmText);
        fixture.wallClock.time = now;
        chooseMenu("alon");
    }

    ProgramFixture fixture;
    Console& console = fixture.console();
    alarm::Alarm& alarm = fixture.program->alarm();
};

TEST_F(AlarmTest, TheClockLabelShowsTheTimeEverySecond) {
    setTime(7, 0, 5);
    fixture.time.advanceBy(1000);
    EXPECT_EQ(console.get(Ctl::Clock).caption(), "07:00:05");
    setTime(23, 59, 59);
    fixture.time.advanceBy(1000);
    EXPECT_EQ(console.get(Ctl::Clock).caption(), "23:59:59");
}

struct DueCase {
    const char* alarmText;
    TimeOfDay now;
    bool rings;
};

TEST_F(AlarmTest, TheAlarmBoxIsComparedWithTheTimeAsText) {
    const DueCase cases[] = {
        {"00:00", {10, 30, 0}, true},     // the start-up text rings at once, at any time
        {"00:00", {0, 0, 0}, true},       //
        {"", {0, 0, 0}, true},            // nothing is the beginning of every time text
        {"07:30", {7, 29, 59}, false},    //
        {"07:30", {7, 30, 0}, true},      // "07:30" is the beginning of "07:30:00"
        {"07:30", {18, 0, 0}, true},      // earlier today rings at once, it does not wait
        {"7:30", {23, 59, 59}, false},    // every time text begins with 0, 1 or 2
        {"23:00", {22, 59, 59}, false},   //
        {"23:00", {23, 0, 0}, true},      //
        {"12:00:00x", {12, 0, 0}, false}, // the time text is the beginning of the box: smaller
        {"12:00:00x", {12, 0, 1}, true},  //
        {"24:00", {23, 59, 59}, false},   // a text no time reaches never rings
    };
    for (const DueCase& c : cases) {
        SCOPED_TRACE(std::string(c.alarmText) + " at " + timeText(c.now));
        chooseMenu("aloff");
        ASSERT_FALSE(soundingAfter(21));
        armAt(c.alarmText, c.now);
        EXPECT_EQ(soundingAfter(21), c.rings);
        EXPECT_EQ(soundingAfter(1000), c.rings) << "and so it stays while the time is the same";
    }
}

TEST_F(AlarmTest, OnOffAndTheCheckMarks) {
    EXPECT_FALSE(checked("alon"));
    EXPECT_FALSE(checked("aloff"));
    armAt("10:00", {10, 0, 0});
    EXPECT_TRUE(alarm.armed());
    EXPECT_TRUE(checked("alon"));
    EXPECT_FALSE(checked("aloff"));
    EXPECT_FALSE(soundingAfter(1)) << "nothing sounds until the next check";
    EXPECT_TRUE(soundingAfter(20));

    chooseMenu("aloff");
    EXPECT_FALSE(alarm.armed());
    EXPECT_FALSE(checked("alon"));
    EXPECT_TRUE(checked("aloff"));
    EXPECT_FALSE(soundingAfter(kStopRamp)) << "off stops the sound at once";
    EXPECT_FALSE(soundingAfter(2000));

    chooseMenu("alon");
    EXPECT_TRUE(soundingAfter(21)) << "on again while the time is past rings within 20 ms";
}

TEST_F(AlarmTest, ARingingAlarmGoesOnPastMidnightUntilAlarmOff) {
    armAt("23:00", {23, 0, 0});
    ASSERT_TRUE(soundingAfter(21));
    setTime(0, 0, 1);
    EXPECT_TRUE(soundingAfter(5000)) << "the check no longer finds it due, but it goes on";
    chooseMenu("aloff");
    EXPECT_FALSE(soundingAfter(kStopRamp));
    chooseMenu("alon");
    EXPECT_FALSE(soundingAfter(5000)) << "after midnight 23:00 is not due";
}

TEST_F(AlarmTest, AnEditOfTheBoxTakesEffectAtTheNextCheck) {
    armAt("11:00", {10, 59, 0});
    EXPECT_FALSE(soundingAfter(100));
    console.get(Ctl::AlarmBox).userEdit("10:59");
    EXPECT_TRUE(soundingAfter(21));
    EXPECT_TRUE(alarm.armed()) << "without switching the alarm off and on";
}

TEST_F(AlarmTest, ASoundscapeFileSetsTheBoxAndTheState) {
    setTime(9, 0, 0);
    alarm.setFromFile("08:00", "ON");
    EXPECT_EQ(console.get(Ctl::AlarmBox).text(), "08:00");
    EXPECT_TRUE(alarm.armed());
    EXPECT_TRUE(checked("alon"));
    EXPECT_FALSE(checked("aloff"));
    ASSERT_TRUE(soundingAfter(21));

    alarm.setFromFile("08:00", "OFF");
    EXPECT_FALSE(alarm.armed());
    EXPECT_FALSE(checked("alon"));
    EXPECT_TRUE(checked("aloff"));
    EXPECT_TRUE(soundingAfter(3000)) << "off but sounding: only Alarm Off stops it";

    alarm.setFromFile("10:00", "maybe");
    EXPECT_EQ(console.get(Ctl::AlarmBox).text(), "10:00");
    EXPECT_FALSE(alarm.armed()) << "any other word leaves the state";
    EXPECT_TRUE(checked("aloff"));
    EXPECT_TRUE(soundingAfter(21));

    alarm.setFromFile("10:00", "ON");
    EXPECT_TRUE(soundingAfter(3000)) << "ringing again, though 10:00 is not due";
    chooseMenu("aloff");
    EXPECT_FALSE(soundingAfter(kStopRamp));
}

TEST_F(AlarmTest, TheAlarmCheckRunsOnlyWhileTheAlarmIsArmed) {
    Timer& check = console.alarmTimer();
    EXPECT_FALSE(check.enabled()) << "off after start-up";
    chooseMenu("alon");
    EXPECT_TRUE(check.enabled());
    EXPECT_EQ(check.interval(), 20);
    chooseMenu("aloff");
    EXPECT_FALSE(check.enabled());
    alarm.setFromFile("", "ON");
    EXPECT_TRUE(check.enabled());
    alarm.setFromFile("", "OFF");
    EXPECT_FALSE(check.enabled());
}

TEST_F(AlarmTest, StartUpKeepsAnArmedAlarmChecking) {
    // Armed before the deferred initialiser runs again, the check is not stopped by it.
    ProgramFixture early;
    early.program->create();
    early.program->alarm().switchOn();
    early.time.advanceBy(1000);
    EXPECT_TRUE(early.console().alarmTimer().enabled());
    EXPECT_EQ(early.console().get(Ctl::AlarmBox).text(), "00:00");
    EXPECT_TRUE((early.time.advanceBy(21), early.engine().isPlaying(audio::kAlarmEntry)))
        << "the start-up text rings at once";
}

TEST_F(AlarmTest, TheAlarmSoundIsInNoVolumeGroup) {
    console.get(Ctl::Mute).click();
    chooseMenu("alon");
    fixture.time.advanceBy(20);
    EXPECT_EQ(fixture.engine().volume(audio::kAlarmEntry), 0) << "Mute leaves the alarm loud";
}

TEST_F(AlarmTest, TheAlarmBoxRefusesADoubleQuoteAsItIsTyped) {
    console.get(Ctl::AlarmBox).userEdit("07\":30");
    EXPECT_EQ(console.get(Ctl::AlarmBox).text(), "07:30");
    console.get(Ctl::AlarmBox).userEdit("\"");
    EXPECT_EQ(console.get(Ctl::AlarmBox).text(), "");
}

} // namespace
} // namespace sylvane
