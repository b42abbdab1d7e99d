#include "core/timer_queue.h"

namespace sylvane {

Timer& TimerQueue::add(std::string name, int interval, bool enabled) {
    const int order = static_cast<int>(timers_.size());
    timers_.push_back(std::make_unique<Timer>(*this, std::move(name), order, interval, enabled));
    scheduleChanged();
    return *timers_.back();
}

Timer* TimerQueue::earliestDue(std::int64_t limit) const {
    Timer* best = nullptr;
    for (const auto& timer : timers_) {
        if (!timer->wakes() || timer->dueAt_ > limit) continue;
        if (!best || timer->dueAt_ < best->dueAt_) best = timer.get();
    }
    return best; // timers_ is in order of adding, so the first of equal due times wins
}

void TimerQueue::runDue() {
    // Only ticks due at the moment of the call run, so a 1 ms timer cannot keep this loop going.
    const std::int64_t now = clock_.nowMs();
    while (Timer* timer = earliestDue(now)) {
        // Ticks missed while the thread was busy merge into this one; the next one keeps the phase.
        const std::int64_t behind = now - timer->dueAt_;
        timer->dueAt_ += (behind / timer->interval_ + 1) * timer->interval_;
        timer->ticking_ = true;
        timer->tick.notify();
        timer->ticking_ = false;
    }
    scheduleChanged();
}

std::optional<std::int64_t> TimerQueue::nextDueMs() const {
    std::optional<std::int64_t> next;
    for (const auto& timer : timers_) {
        if (!timer->wakes()) continue;
        if (!next || timer->dueAt_ < *next) next = timer->dueAt_;
    }
    return next;
}

} // namespace sylvane
