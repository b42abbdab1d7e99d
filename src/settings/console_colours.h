// The console's two user colours as the settings line gives them back: the back colour of the
// window and its check boxes, and the text colour of the captions and sound names.
#pragma once

#include "core/colour.h"

namespace sylvane {
class Console;
}

namespace sylvane::settings {

// Check1 to Check15, the console window, then "dynamic".
void applyBackColour(Console& console, Colour colour);

// "Label2", "Label3", "Label9", "Label10", "Label12", "Label14", "dynamic", Label1(0) to
// Label1(19), then Check1 to Check15. The second bank's names follow Label1(1) afterwards.
void applyTextColour(Console& console, Colour colour);

} // namespace sylvane::settings
