// The windows seam for tests: it keeps which windows are open and records, by the windows' names,
// what was shown and what closed. Closing asks the model first, as the Qt windows do.
#pragma once

#include "core/window_model.h"
#include "core/windows.h"

#include <set>
#include <string>
#include <vector>

namespace sylvane::testing {

class ScriptedWindows final : public Windows {
  public:
    void show(WindowModel& window) override {
        shown.push_back(window.name());
        open_.insert(&window);
    }
    bool isOpen(const WindowModel& window) const override { return open_.contains(&window); }
    void close(WindowModel& window) override {
        if (!isOpen(window) || !window.agreesToClose()) return;
        open_.erase(&window);
        closed.push_back(window.name());
    }

    std::vector<std::string> shown; // every show, of an open window too
    std::vector<std::string> closed;

  private:
    std::set<const WindowModel*> open_;
};

} // namespace sylvane::testing
