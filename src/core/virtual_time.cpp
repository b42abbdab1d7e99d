/*
 * Drives the timer queue from a virtual clock; every move forward goes through moveTo, so the hook
 * sees each step.
 */
#include "core/virtual_time.h"

#include <algorithm>

namespace sylvane {

void VirtualTime::moveTo(std::int64_t target) {
    // Never moves backwards or by zero, so the hook is not called for an empty span.
    if (target <= clock_.nowMs()) return;
    if (onTimePassing) onTimePassing(clock_.nowMs(), target);
    clock_.set(target);
}

void VirtualTime::advanceBy(std::int64_t milliseconds) {
    const std::int64_t end = clock_.nowMs() + milliseconds;
    queue_.runDue();
    while (true) {
        const auto next = queue_.nextDueMs();
        if (!next || *next > end) break;
        moveTo(std::max(*next, clock_.nowMs()));
        queue_.runDue();
    }
    moveTo(end);
}

void VirtualTime::busyFor(std::int64_t milliseconds) {
    moveTo(clock_.nowMs() + milliseconds);
    queue_.runDue();
}

} // namespace sylvane
