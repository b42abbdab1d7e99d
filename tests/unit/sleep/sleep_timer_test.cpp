// The sleep timer as a model on virtual time, with an output that records what it is told: the
// submenu below the alarm's entries, the check mark and the countdown in the caption, the level
// through the last two minutes, the pause at the end, Off and a new time in the middle, and a
// level held back while the output is paused.
#include "core/timer_queue.h"
#include "core/virtual_time.h"
#include "core/window_model.h"
#include "sleep/sleep_curve.h"
#include "sleep/sleep_timer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sylvane::sleep {
namespace {

// One minute in the milliseconds the virtual clock counts.
constexpr std::int64_t kMinute = 60'000;

// Records what the sleep timer tells the output. Tests also set `paused` directly to play the part
// of the media keys.
struct RecordingOutput {
    std::vector<float> levels; // every level given, in order
    int pauses = 0;
    bool paused = false;
    // An empty list means no level was ever given, which counts as full level, 1.0.
    float level() const { return levels.empty() ? 1.0f : levels.back(); }
};

struct SleepRig {
    // Members are initialised in declaration order, so clock, queue, time and output exist before
    // window, alarmMenu and sleep. The three callbacks capture this and reach output only when
    // they are called.
    SleepRig()
        : window("frmMain", Rect{0, 0, 4500, 3000}), alarmMenu(window.addMenu("alarm", "Alarm")),
          sleep(queue, window, alarmMenu,
                {[this](float level) { output.levels.push_back(level); },
                 [this] {
                     ++output.pauses;
                     output.paused = true;
                 },
                 [this] { return output.paused; }}) {}

    std::string caption() const { return window.findMenu("sleep")->caption(); }
    std::string checked() const {
        std::string names;
        // Concatenating the names gives a single entry name when exactly one entry is checked,
        // which is what the tests compare against.
        for (const auto& entry : window.findMenu("sleep")->entries())
            if (entry->checked()) names += entry->name();
        return names;
    }
    void choose(const char* name) { window.findMenu(name)->userClick(); }

    VirtualClock clock;
    TimerQueue queue{clock};
    VirtualTime time{clock, queue};
    RecordingOutput output;
    WindowModel window;
    // This is a reference into window's menus, so window, declared earlier, must outlive it.
    MenuEntry& alarmMenu;
    SleepTimer sleep;
};

// Built by hand rather than with SleepRig, so the alarm's own entries exist before the SleepTimer
// adds the separator and its submenu after them.
TEST(SleepTimer, TheSubmenuFollowsTheAlarmMenuWithOffChecked) {
    WindowModel window("frmMain", Rect{0, 0, 4500, 3000});
    VirtualClock clock;
    TimerQueue queue{clock};
    MenuEntry& alarm = window.addMenu("alarm", "Alarm");
    window.addMenuEntry(alarm, "alon", "Alarm On");
    window.addMenuEntry(alarm, "aloff", "Alarm Off");
    SleepTimer sleep(queue, window, alarm, {[](float) {}, [] {}, [] { return false; }});

    std::string shown;
    // Each top entry is written with ";" after it. Each choice beneath it follows, indented by one
    // space, with "*" on the checked one.
    for (const auto& entry : alarm.entries()) {
        shown += entry->caption() + ";";
        for (const auto& choice : entry->entries())
            shown += " " + choice->caption() + (choice->checked() ? "*" : "") + ";";
    }
    EXPECT_EQ(shown, "Alarm On;Alarm Off;-;Sleep Timer; Off*; 15 minutes; 30 minutes; 45 minutes;"
                     " 60 minutes; 90 minutes; 120 minutes;");
    EXPECT_FALSE(sleep.running());
    // The queue holds no due time while the timer is idle.
    EXPECT_FALSE(queue.nextDueMs()) << "an idle sleep timer never wakes the program";
}

TEST(SleepTimer, TheCaptionCountsDownTheMinutesLeftRoundedUp) {
    SleepRig rig;
    rig.choose("sleep15");
    EXPECT_EQ(rig.checked(), "sleep15");
    struct Case {
        std::int64_t at;
        const char* caption;
    };
    // The times rise, because advanceBy is given the step from the current time. Example: at 8 min
    // + 1 ms, 6 min 59.999 s remain, which rounds up to 7. At exactly 15 min the countdown leaves
    // the caption.
    for (const Case c :
         {Case{0, "Sleep Timer (15 min left)"}, Case{kMinute - 1, "Sleep Timer (15 min left)"},
          Case{kMinute, "Sleep Timer (14 min left)"},
          Case{8 * kMinute + 1, "Sleep Timer (7 min left)"},
          Case{14 * kMinute, "Sleep Timer (1 min left)"},
          Case{15 * kMinute - 1, "Sleep Timer (1 min left)"}, Case{15 * kMinute, "Sleep Timer"}}) {
        rig.time.advanceBy(c.at - rig.time.nowMs());
        EXPECT_EQ(rig.caption(), c.caption) << "at " << c.at << " ms";
    }
    EXPECT_EQ(rig.checked(), "sleepoff") << "Off again at the end";
}

TEST(SleepTimer, BeforeTheFadeItWakesOnlyWhenTheMinutesShownChange) {
    SleepRig rig;
    rig.choose("sleep120");
    int wakes = 0;
    // The hook runs once per wake. 118 minutes of the 120 come before the two-minute fade, so
    // there is one wake per minute.
    rig.time.onTimePassing = [&](std::int64_t, std::int64_t) { ++wakes; };
    rig.time.advanceBy(118 * kMinute);
    EXPECT_EQ(wakes, 118);
    EXPECT_EQ(rig.output.levels, std::vector<float>{}) << "full level all along, never given";
}

TEST(SleepTimer, TheLevelFollowsTheCurveThenTheOutputPausesSilent) {
    SleepRig rig;
    rig.choose("sleep15");
    rig.time.advanceBy(13 * kMinute);
    EXPECT_EQ(rig.output.level(), 1.0f);
    // From 2 minutes left down to 500 ms left, in 500 ms steps, the level must equal levelAt
    // exactly, with no pause before the end.
    for (std::int64_t left = 2 * kMinute; left > 0; left -= 500) {
        rig.time.advanceBy(15 * kMinute - left - rig.time.nowMs());
        ASSERT_EQ(rig.output.level(), levelAt(left)) << left << " ms left";
        ASSERT_EQ(rig.output.pauses, 0);
    }
    rig.time.advanceBy(15 * kMinute - rig.time.nowMs());
    EXPECT_EQ(rig.output.level(), 0.0f) << "silent when it pauses";
    EXPECT_EQ(rig.output.pauses, 1);
    EXPECT_FALSE(rig.sleep.running());
    // Ten more minutes wake nothing and keep the level at 0 while the output reports paused.
    rig.time.advanceBy(10 * kMinute);
    EXPECT_EQ(rig.output.pauses, 1);
    EXPECT_EQ(rig.output.level(), 0.0f) << "full level waits for the output to play";
    EXPECT_FALSE(rig.queue.nextDueMs());

    rig.output.paused = false;
    // outputChanged is how the timer learns that the output plays again, and only then does full
    // level return.
    rig.sleep.outputChanged();
    EXPECT_EQ(rig.output.level(), 1.0f) << "played again: full level";
}

TEST(SleepTimer, OffOrAnotherTimeInTheFadeBringsBackFullLevelAtOnce) {
    struct Case {
        const char* entry; // chosen a minute before the end of "sleep15"
        const char* caption;
        int fullForMinutes; // then how long full level lasts with no pause
        int pausesTwoMinutesLater;
    };
    // At 14 minutes of sleep15 one minute is left. Off then gives 30 minutes with no pause, while
    // sleep30 pauses at its own end, 28 + 2 = 30 minutes after the choice.
    const Case cases[] = {
        {"sleepoff", "Sleep Timer", 30, 0},              // off never pauses
        {"sleep30", "Sleep Timer (30 min left)", 28, 1}, // the countdown starts afresh
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        SleepRig rig;
        rig.choose("sleep15");
        rig.time.advanceBy(14 * kMinute);
        EXPECT_NEAR(rig.output.level(), levelAt(kMinute), 1e-6f);
        rig.choose(c.entry);
        EXPECT_EQ(rig.output.level(), 1.0f);
        EXPECT_EQ(rig.checked(), c.entry);
        EXPECT_EQ(rig.caption(), c.caption);
        rig.time.advanceBy(c.fullForMinutes * kMinute);
        EXPECT_EQ(rig.output.level(), 1.0f);
        EXPECT_EQ(rig.output.pauses, 0);
        rig.time.advanceBy(2 * kMinute);
        EXPECT_EQ(rig.output.pauses, c.pausesTwoMinutesLater);
    }
}

TEST(SleepTimer, WhileTheOutputIsPausedTheLevelGoesDownButNotUp) {
    SleepRig rig;
    rig.choose("sleep15");
    // Set directly, so the pause callback is not run and not counted.
    rig.output.paused = true; // paused by the media keys in the middle
    rig.time.advanceBy(14 * kMinute);
    EXPECT_NEAR(rig.output.level(), levelAt(kMinute), 1e-6f) << "the fade goes on underneath";
    rig.choose("sleepoff");
    // Off while the output is paused does not raise the level.
    EXPECT_LT(rig.output.level(), 1.0f);
    rig.output.paused = false;
    rig.sleep.outputChanged();
    EXPECT_EQ(rig.output.level(), 1.0f);
}

} // namespace
} // namespace sylvane::sleep
