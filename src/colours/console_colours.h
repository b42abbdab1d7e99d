// The user's colours: Options > "Change Font Color" paints the text of every control whose design
// row marks it, and "Change Background Color" the window and the controls marked for their back
// colour, with a colour picked in the colour chooser. One chooser
// serves both and remembers the colour last picked (black at first), which it opens on. Cancel
// changes nothing.
#pragma once

#include "core/colour.h"

#include <vector>

namespace sylvane {
class Control;
class Dialogs;
class MenuEntry;
} // namespace sylvane

namespace sylvane::colours {

class ConsoleColours {
  public:
    // The groups each colour paints, in painting order, and the two menu entries.
    ConsoleColours(std::vector<Control*> textGroup, std::vector<Control*> backGroup,
                   MenuEntry& fontEntry, MenuEntry& backgroundEntry, Dialogs& dialogs);
    ConsoleColours(const ConsoleColours&) = delete;
    ConsoleColours& operator=(const ConsoleColours&) = delete;

    void changeFontColour();       // menu entry "font"
    void changeBackgroundColour(); // menu entry "background"
    // The colour the chooser holds: the last one picked, black until then.
    Colour heldColour() const { return held_; }

  private:
    // Asks the chooser; false when the user cancels.
    bool choose();

    Dialogs& dialogs_;
    std::vector<Control*> textGroup_;
    std::vector<Control*> backGroup_;
    Colour held_{};
};

} // namespace sylvane::colours
