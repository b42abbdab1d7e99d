// Virtual time for tests and offline runs: advances a virtual clock step by step to each due tick,
// so every tick runs at its exact moment. Whatever must follow the passing time (the offline audio
// output rendering its samples) hooks onto onTimePassing.
#pragma once

#include "core/clock.h"
#include "core/timer_queue.h"

#include <cstdint>
#include <functional>

namespace sylvane {

class VirtualTime {
  public:
    VirtualTime(VirtualClock& clock, TimerQueue& queue) : clock_(clock), queue_(queue) {}

    std::int64_t nowMs() const { return clock_.nowMs(); }

    // Lets milliseconds pass with the thread idle: every tick runs at the moment it falls due.
    void advanceBy(std::int64_t milliseconds);
    // Lets milliseconds pass with the thread busy, then lets the queue run: ticks that fell due in
    // between merge into one each.
    void busyFor(std::int64_t milliseconds);

    // Called with (from, to) before the clock moves on.
    std::function<void(std::int64_t, std::int64_t)> onTimePassing;

  private:
    void moveTo(std::int64_t target);

    VirtualClock& clock_;
    TimerQueue& queue_;
};

} // namespace sylvane
