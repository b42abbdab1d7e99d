// One queue serves all timers of the program. It knows the time from a clock and runs the ticks
// that have fallen due, one at a time, earliest first; timers due at the same moment tick in the
// order they were added to the queue. A driver wakes the queue: in the program a Qt timer armed for
// the next due time, in tests the virtual time of virtual_time.h.
#pragma once

#include "core/clock.h"
#include "core/timer.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace sylvane {

class TimerQueue {
  public:
    explicit TimerQueue(const Clock& clock) : clock_(clock) {}
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    // The queue owns its timers; the order of adding decides among simultaneous ticks.
    Timer& add(std::string name, int interval, bool enabled);

    std::int64_t nowMs() const { return clock_.nowMs(); }

    // Runs every tick due at this moment, at most one per timer. Safe to call again from inside a
    // tick (a nested event loop); a timer whose tick is running is left for later.
    void runDue();

    // The earliest due time of an armed timer that is listened to and not in its tick; nothing when
    // there is none.
    std::optional<std::int64_t> nextDueMs() const;

    // Called whenever a timer's schedule changes, so a driver can re-arm its wake-up.
    std::function<void()> onScheduleChanged;

  private:
    friend class Timer;
    void scheduleChanged() {
        if (onScheduleChanged) onScheduleChanged();
    }
    Timer* earliestDue(std::int64_t limit) const;

    const Clock& clock_;
    std::vector<std::unique_ptr<Timer>> timers_;
};

} // namespace sylvane
