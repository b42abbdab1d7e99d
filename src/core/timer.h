// A timer: an interval of 0 to 65535 milliseconds and an enabled flag; its tick notification runs
// on the user-interface thread through the timer queue that owns it.
//
// - An interval of 0 never ticks, even when enabled.
// - Setting the interval (of a running timer) or enabling a stopped one starts a new full interval
//   from that moment; enabling a running timer changes nothing.
// - A disabled timer keeps its interval.
// - Ticks that fall due while the thread is busy are merged into one; a timer never ticks while its
//   own previous tick is still running.
// - A timer that nothing listens to keeps its schedule but never wakes the program.
#pragma once

#include "core/signal.h"

#include <cstdint>
#include <string>

namespace sylvane {

class TimerQueue;

class Timer {
  public:
    static constexpr int kMaxInterval = 65535;

    Timer(TimerQueue& queue, std::string name, int order, int interval, bool enabled);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    int interval() const { return interval_; }
    bool enabled() const { return enabled_; }
    // Enabled with an interval above 0: it will tick.
    bool armed() const { return enabled_ && interval_ > 0; }
    // When the next tick falls due (meaningful only while armed).
    std::int64_t dueAtMs() const { return dueAt_; }
    // Place among timers due at the same moment: lower ticks first.
    int order() const { return order_; }

    // False, and nothing changes, outside 0 to 65535.
    bool setInterval(int interval);
    void setEnabled(bool enabled);
    // A new full interval from now, as setting the interval again does; also from within a tick.
    void restartInterval();

    Signal<> tick;

  private:
    friend class TimerQueue;
    void restart();
    // Whether the queue has to wake for this timer: armed, not in its own tick, and someone
    // listens. A tick nobody listens to changes nothing, so the program need not wake up for it;
    // the timer keeps its schedule all the same.
    bool wakes() const { return armed() && !ticking_ && !tick.empty(); }

    TimerQueue& queue_;
    std::string name_;
    int order_;
    int interval_;
    bool enabled_;
    bool ticking_ = false;
    std::int64_t dueAt_ = 0;
};

} // namespace sylvane
