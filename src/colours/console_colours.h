// The user's colours: Options > "Change Font Color" paints the text-colour group and "Change
// Background Color" the back-colour group with a colour picked in the colour chooser. One chooser
// serves both and remembers the colour last picked (black at first), which it opens on. Cancel
// changes nothing.
#pragma once

#include "core/colour.h"

#include <vector>

namespace sylvane {
class Console;
class Control;
class Dialogs;
} // namespace sylvane

namespace sylvane::colours {

class ConsoleColours {
  public:
    ConsoleColours(Console& console, Dialogs& dialogs);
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
