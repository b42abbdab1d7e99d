// The console's controls by handle, and nothing else of the console: the door of the parts that
// only read and set controls (the sound behaviours, the presets, the saved files, the views). A
// part that takes this cannot reach the console's timers, menus or random source.
#pragma once

#include "console/console_controls.h"

#include <vector>

namespace sylvane {

class Control;

class ControlLookup {
  public:
    virtual Control& at(ControlId id) = 0;
    // The control of a handle, as its kind; the kind's header must be included where it is used.
    template <typename T>
    T& get(Handle<T> handle) {
        return static_cast<T&>(at(handle.id));
    }
    // The controls of a run, in its order.
    virtual std::vector<Control*> controlsOf(const ControlRun& run) = 0;
    // The controls any of the user colours `colours` (core/control_row.h) paints, bottom of the
    // stacking order first.
    virtual std::vector<Control*> paintedBy(unsigned char colours) = 0;

  protected:
    ~ControlLookup() = default;
};

} // namespace sylvane
