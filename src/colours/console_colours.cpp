#include "colours/console_colours.h"

#include "colours/colour_groups_table.h"
#include "console/console.h"
#include "core/dialogs.h"

namespace sylvane::colours {
namespace {

std::vector<Control*> controlsOf(Console& console, std::span<const ControlRun> group) {
    std::vector<Control*> controls;
    for (const ControlRun& run : group)
        for (Control* control : sylvane::controlsOf(console, run))
            controls.push_back(control);
    return controls;
}

} // namespace

ConsoleColours::ConsoleColours(Console& console, Dialogs& dialogs)
    : dialogs_(dialogs), textGroup_(controlsOf(console, textColourGroup())),
      backGroup_(controlsOf(console, backColourGroup())) {
    console.findMenu("font")->clicked.connect([this] { changeFontColour(); });
    console.findMenu("background")->clicked.connect([this] { changeBackgroundColour(); });
}

bool ConsoleColours::choose() {
    const auto chosen = dialogs_.chooseColour(held_);
    if (!chosen) return false;
    held_ = *chosen;
    return true;
}

void ConsoleColours::changeFontColour() {
    if (!choose()) return;
    for (Control* control : textGroup_)
        control->setForeColour(held_);
}

void ConsoleColours::changeBackgroundColour() {
    if (!choose()) return;
    for (Control* control : backGroup_)
        control->setBackColour(held_);
}

} // namespace sylvane::colours
