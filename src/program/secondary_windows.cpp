/*
 * Holds the secondary windows that close with the console, without duplicates, and closes them by
 * name in kClosingOrder.
 */
#include "program/secondary_windows.h"

#include "core/window_model.h"
#include "core/windows.h"

#include <algorithm>
#include <cassert>

namespace sylvane {

SecondaryWindows::SecondaryWindows(Windows& windows, const std::vector<WindowModel*>& made)
    : windows_(windows) {
    for (WindowModel* window : made)
        join(*window);
}

void SecondaryWindows::join(WindowModel& window) {
    // A window can only be reached through its name in kClosingOrder. With asserts off, a window
    // outside that order is kept but closeAll never closes it.
    assert(std::ranges::find(kClosingOrder, window.name()) != kClosingOrder.end());
    if (std::ranges::find(joined_, &window) == joined_.end()) joined_.push_back(&window);
}

void SecondaryWindows::leave(WindowModel& window) {
    std::erase(joined_, &window);
}

void SecondaryWindows::closeAll() {
    for (std::string_view name : kClosingOrder) {
        // A window's closing may make or drop others; look each one up afresh.
        const auto found = std::ranges::find_if(
            joined_, [&](const WindowModel* window) { return window->name() == name; });
        // When two joined windows share a name, only the first one found is closed.
        if (found != joined_.end() && windows_.isOpen(**found)) windows_.close(**found);
    }
}

} // namespace sylvane
