/*
 * Keeps one single-shot Qt timer armed for the queue's next due time. The queue's
 * onScheduleChanged hook rearms it, and the timeout runs the due ticks.
 */
#include "ui/qt_timer_driver.h"

#include <algorithm>

namespace sylvane::ui {

QtTimerDriver::QtTimerDriver(TimerQueue& queue) : queue_(queue) {
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
    connect(&wakeUp_, &QTimer::timeout, this, [this] { queue_.runDue(); });
    queue_.onScheduleChanged = [this] { rearm(); };
    rearm();
}

QtTimerDriver::~QtTimerDriver() {
    // Clearing the hook keeps the queue from calling a destroyed driver.
    queue_.onScheduleChanged = nullptr;
}

void QtTimerDriver::rearm() {
    const auto next = queue_.nextDueMs();
    if (!next) {
        wakeUp_.stop();
        return;
    }
    const auto wait = std::max<std::int64_t>(0, *next - queue_.nowMs());
    // The wait is capped at 1 << 30 ms so that it fits QTimer's int.
    wakeUp_.start(static_cast<int>(std::min<std::int64_t>(wait, 1 << 30)));
}

} // namespace sylvane::ui
