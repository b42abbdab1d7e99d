/*
 * Holds a timer's settings and its next due time; each change that moves the schedule recomputes
 * the due time from the queue's clock and then tells the queue.
 */
#include "core/timer.h"

#include "core/timer_queue.h"

#include <utility>

namespace sylvane {

Timer::Timer(TimerQueue& queue, std::string name, int order, int interval, bool enabled)
    : queue_(queue), name_(std::move(name)), order_(order), interval_(interval), enabled_(enabled) {
    restart();
}

void Timer::restart() {
    // Example: at 1000 ms with an interval of 250, the next tick falls due at 1250.
    dueAt_ = queue_.nowMs() + interval_;
}

bool Timer::setInterval(int interval) {
    if (interval < 0 || interval > kMaxInterval) return false;
    interval_ = interval;
    restart();
    queue_.scheduleChanged();
    return true;
}

void Timer::restartInterval() {
    restart();
    queue_.scheduleChanged();
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled_) restart();
    queue_.scheduleChanged();
}

} // namespace sylvane
