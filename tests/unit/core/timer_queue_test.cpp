// Timers in one queue, driven by virtual time: interval 0, restarts, merged overdue ticks, the
// order of simultaneous ticks and ticks that never overlap themselves.
#include "core/timer_queue.h"
#include "core/virtual_time.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sylvane {
namespace {

class TimerQueueTest : public ::testing::Test {
  protected:
    // Adds a timer that records "name@time" at every tick.
    Timer& add(const std::string& name, int interval, bool enabled = true) {
        Timer& timer = queue.add(name, interval, enabled);
        timer.tick.connect(
            [this, name] { ticks.push_back(name + "@" + std::to_string(clock.nowMs())); });
        return timer;
    }

    VirtualClock clock;
    TimerQueue queue{clock};
    VirtualTime time{clock, queue};
    std::vector<std::string> ticks;
};

using Ticks = std::vector<std::string>;

TEST_F(TimerQueueTest, TicksEveryIntervalWhileEnabled) {
    add("T", 300);
    time.advanceBy(1000);
    EXPECT_EQ(ticks, (Ticks{"T@300", "T@600", "T@900"}));
}

TEST_F(TimerQueueTest, IntervalZeroNeverTicksEvenWhenEnabled) {
    Timer& timer = add("T", 0);
    time.advanceBy(60'000);
    EXPECT_TRUE(ticks.empty());
    EXPECT_TRUE(timer.enabled());
    EXPECT_FALSE(queue.nextDueMs());
}

TEST_F(TimerQueueTest, SettingTheIntervalStartsANewFullInterval) {
    Timer& timer = add("T", 1000);
    time.advanceBy(700);
    timer.setInterval(1000); // the same interval restarts the countdown too
    time.advanceBy(1500);
    EXPECT_EQ(ticks, (Ticks{"T@1700"}));
}

TEST_F(TimerQueueTest, EnablingAStoppedTimerRestartsItButEnablingARunningOneDoesNot) {
    Timer& timer = add("T", 500);
    time.advanceBy(400);
    timer.setEnabled(true); // already running: no restart
    time.advanceBy(200);
    timer.setEnabled(false);
    time.advanceBy(1000);
    EXPECT_EQ(timer.interval(), 500) << "a disabled timer keeps its interval";
    timer.setEnabled(true); // at 1600
    time.advanceBy(600);
    EXPECT_EQ(ticks, (Ticks{"T@500", "T@2100"}));
}

TEST_F(TimerQueueTest, RefusesIntervalsOutsideTheRange) {
    Timer& timer = add("T", 20);
    EXPECT_FALSE(timer.setInterval(65536));
    EXPECT_FALSE(timer.setInterval(-1));
    EXPECT_TRUE(timer.setInterval(65535));
    EXPECT_EQ(timer.interval(), 65535);
}

TEST_F(TimerQueueTest, TicksThatFallDueWhileTheThreadIsBusyMergeIntoOne) {
    add("T", 20);
    time.busyFor(1000); // 50 ticks fell due
    EXPECT_EQ(ticks, (Ticks{"T@1000"}));
    time.advanceBy(40); // the schedule keeps its phase
    EXPECT_EQ(ticks, (Ticks{"T@1000", "T@1020", "T@1040"}));
}

TEST_F(TimerQueueTest, SimultaneousTicksRunOneAtATimeInTheOrderOfAdding) {
    add("B", 500);
    add("A", 1000);
    add("C", 250);
    time.advanceBy(1000);
    EXPECT_EQ(ticks, (Ticks{"C@250", "B@500", "C@500", "C@750", "B@1000", "A@1000", "C@1000"}));
}

TEST_F(TimerQueueTest, ATickThatRunsTheEventLoopDoesNotTickItselfAgain) {
    // A tick that shows a modal message lets other timers tick meanwhile, but never itself.
    Timer& slow = add("S", 100);
    add("F", 30);
    slow.tick.connect([&] {
        if (clock.nowMs() == 100) time.advanceBy(250); // the nested event loop
    });
    time.advanceBy(360);
    EXPECT_EQ(ticks, (Ticks{"F@30", "F@60", "F@90", "S@100", "F@120", "F@150", "F@180", "F@210",
                            "F@240", "F@270", "F@300", "F@330", "S@350", "F@360"}));
}

TEST_F(TimerQueueTest, ATimerNobodyListensToKeepsItsScheduleWithoutWakingTheProgram) {
    Timer& silent = queue.add("S", 20, true);
    EXPECT_FALSE(queue.nextDueMs());
    time.advanceBy(1010);
    silent.tick.connect([&] { ticks.push_back("S@" + std::to_string(clock.nowMs())); });
    time.advanceBy(30); // the missed ticks merge into one, and the schedule keeps its phase
    EXPECT_EQ(ticks, (Ticks{"S@1010", "S@1020", "S@1040"}));
}

TEST_F(TimerQueueTest, ATickMayRearmItsOwnTimer) {
    Timer& timer = add("T", 100);
    timer.tick.connect([&] { timer.setInterval(timer.interval() * 2); });
    time.advanceBy(1000);
    EXPECT_EQ(ticks, (Ticks{"T@100", "T@300", "T@700"}));
}

} // namespace
} // namespace sylvane
