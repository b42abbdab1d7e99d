/*
 * Keeps one entry per view that show() made: the model, the view, its connection to the model's
 * destroying signal and whether it is open. The view's closed signal marks the entry closed and
 * schedules the view's deletion, and its destroyed signal removes the entry and disconnects from
 * the model.
 */
#include "ui/qt_windows.h"

#include "core/window_model.h"
#include "ui/window_view.h"

#include <algorithm>

namespace sylvane::ui {

QtWindows::~QtWindows() {
    // Each view forgets itself as it is destroyed.
    while (!shown_.empty())
        delete shown_.back().view;
}

void QtWindows::show(WindowModel& window) {
    if (WindowView* open = viewOf(window)) {
        // Only the minimised bit is cleared; the other state bits are kept.
        open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
        open->raise();
        open->activateWindow();
        return;
    }
    auto* view = new WindowView(window);
    const int modelGoing = window.destroying.connect([view] { delete view; });
    shown_.push_back({&window, view, modelGoing, true});
    // The close event is still running when `closed` comes: the view is destroyed afterwards.
    QObject::connect(view, &WindowView::closed, [this, view] {
        find(view)->open = false;
        view->deleteLater();
    });
    QObject::connect(view, &QObject::destroyed, [this, view] { forget(view); });
    view->show();
}

bool QtWindows::isOpen(const WindowModel& window) const {
    return viewOf(window) != nullptr;
}

void QtWindows::close(WindowModel& window) {
    if (WindowView* view = viewOf(window)) view->close();
}

WindowView* QtWindows::viewOf(const WindowModel& window) const {
    const auto found = std::find_if(shown_.begin(), shown_.end(), [&window](const Shown& shown) {
        // Entries that are closed but not yet deleted are skipped, so show() after a close makes a
        // new view.
        return shown.model == &window && shown.open;
    });
    return found == shown_.end() ? nullptr : found->view;
}

QtWindows::Shown* QtWindows::find(const WindowView* view) {
    const auto found = std::find_if(shown_.begin(), shown_.end(),
                                    [view](const Shown& shown) { return shown.view == view; });
    return found == shown_.end() ? nullptr : &*found;
}

void QtWindows::forget(const WindowView* view) {
    if (Shown* shown = find(view)) {
        shown->model->destroying.disconnect(shown->modelGoing);
        // The pointer is turned back into an index to erase the entry.
        shown_.erase(shown_.begin() + (shown - shown_.data()));
    }
}

} // namespace sylvane::ui
