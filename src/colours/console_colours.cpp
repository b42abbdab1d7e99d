/*
 * Connects the two Options menu entries to colour changes. Each click goes through choose(), which
 * opens the shared chooser on the held colour and stores the new pick. It then paints every
 * control of the matching group, in the order it was given. A cancelled chooser leaves both the
 * held colour and the controls as they were.
 */
#include "colours/console_colours.h"

#include "core/control.h"
#include "core/dialogs.h"
#include "core/menu_entry.h"

namespace sylvane::colours {

ConsoleColours::ConsoleColours(std::vector<Control*> textGroup, std::vector<Control*> backGroup,
                               MenuEntry& fontEntry, MenuEntry& backgroundEntry, Dialogs& dialogs)
    : dialogs_(dialogs), textGroup_(std::move(textGroup)), backGroup_(std::move(backGroup)) {
    fontEntry.clicked.connect([this] { changeFontColour(); });
    backgroundEntry.clicked.connect([this] { changeBackgroundColour(); });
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
