// Wakes the timer queue from Qt's event loop: one precise single-shot Qt timer, always armed for
// the next due tick, so the queue's own rules (interval 0 never ticks, merged overdue ticks, a
// fixed order for simultaneous ticks) hold in the program exactly as in the tests.
#pragma once

#include "core/timer_queue.h"

#include <QObject>
#include <QTimer>

namespace sylvane::ui {

class QtTimerDriver : public QObject {
  public:
    explicit QtTimerDriver(TimerQueue& queue);
    ~QtTimerDriver() override;

  private:
    void rearm();

    TimerQueue& queue_;
    QTimer wakeUp_;
};

} // namespace sylvane::ui
