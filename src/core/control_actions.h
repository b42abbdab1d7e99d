// What a window offers on some of its controls beyond their own behaviour: the entries of a
// context menu (the right mouse button) and what a file dropped onto the control does. The model
// decides both; a view only shows the menu, hands over the dropped file, and shows a busy cursor
// while the model says it is working.
#pragma once

#include "core/signal.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sylvane {

struct ContextEntry {
    std::string text; // as the menu shows it
    bool enabled = true;
    std::function<void()> run;
};

class ControlActions {
  public:
    virtual ~ControlActions() = default;
    // The names of the controls that have a context menu and take dropped files.
    virtual std::vector<std::string> controls() const = 0;
    // The menu of a control, as it stands now; empty for no menu.
    virtual std::vector<ContextEntry> contextMenu(std::string_view control) = 0;
    // A file from the desktop was dropped onto the control.
    virtual void fileDropped(std::string_view control, const std::filesystem::path& file) = 0;
    // Work goes on in the background; raised with busyChanged whenever it starts or ends.
    virtual bool busy() const = 0;
    Signal<> busyChanged;
};

} // namespace sylvane
