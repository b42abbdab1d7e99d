// The seam through which the program shows and closes its modeless windows, beside the dialogs
// seam for modal questions. The Qt views implement it; tests script it.
#pragma once

namespace sylvane {

class WindowModel;

class Windows {
  public:
    virtual ~Windows() = default;
    // Shows the window modeless, with a view made for it on first show; a window that is already
    // open comes to the front instead.
    virtual void show(WindowModel& window) = 0;
    virtual bool isOpen(const WindowModel& window) const = 0;
    // Closes an open window as its close box does: the model's close request is asked first and
    // may keep the window open. A window that is not open stays as it is.
    virtual void close(WindowModel& window) = 0;
};

} // namespace sylvane
