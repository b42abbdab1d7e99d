// The console view and the picture view. "Hide" (Command20) puts the console's controls away and
// shows the scene picture, as it is at that moment, stretched over the whole window (Image1); the
// headings, the menu bar and the small button in the corner (Command21) stay. That button brings
// the console back with bank 1 on show, whichever bank was on show before. Only what is visible
// and enabled changes: no sound starts, stops or is re-armed, and a scene picture that changes in
// the picture view goes to the hidden Picture1, not to the enlarged one.
//
// Of the stacked "Mute" and "Loud", the console comes back with the one it had on show when it was
// hidden, so the button seen and clicked matches whether the console is muted. Both bank buttons
// come back, "2" lying on top as at start-up.
#pragma once

#include "console/control_lookup.h"
#include "views/view_passes_table.h"

#include <span>
#include <vector>

namespace sylvane {
class Control;
} // namespace sylvane

namespace sylvane::views {

class ConsoleViews {
  public:
    explicit ConsoleViews(ControlLookup& console);
    ConsoleViews(const ConsoleViews&) = delete;
    ConsoleViews& operator=(const ConsoleViews&) = delete;

    void hide();            // Command20 "Hide"
    void returnToConsole(); // Command21

  private:
    struct Step {
        Action action;
        std::vector<Control*> controls;
    };
    std::vector<Step> resolve(std::span<const ViewStep> pass) const;
    void run(const std::vector<Step>& pass);

    ControlLookup& console_;
    std::vector<Step> hidePass_;
    std::vector<Step> returnPass_;
    bool mutedWhenHidden_ = false;
};

} // namespace sylvane::views
