// The windows seam answered with Qt: a window model shown for the first time gets a WindowView of
// its own, and the view is destroyed once the window has closed, so a window opened again is drawn
// afresh from its model. A view never outlives its model: when a model goes, its views go first.
#pragma once

#include "core/windows.h"

#include <vector>

namespace sylvane::ui {

class WindowView;

class QtWindows final : public Windows {
  public:
    QtWindows() = default;
    // Destroys every view still there.
    ~QtWindows() override;
    QtWindows(const QtWindows&) = delete;
    QtWindows& operator=(const QtWindows&) = delete;

    void show(WindowModel& window) override;
    bool isOpen(const WindowModel& window) const override;
    void close(WindowModel& window) override;

    // The view of an open window, or null.
    WindowView* viewOf(const WindowModel& window) const;

  private:
    // A view made by show(); it stays listed from its making until its destruction, which comes
    // soon after it closes.
    struct Shown {
        WindowModel* model;
        WindowView* view;
        int modelGoing; // connection to the model's destroying signal
        bool open;
    };
    Shown* find(const WindowView* view);
    void forget(const WindowView* view);

    std::vector<Shown> shown_;
};

} // namespace sylvane::ui
