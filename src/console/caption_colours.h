// The console's two user colours put onto the controls they paint, as the design rows mark them:
// the text colour of the captions, the sound names of the first bank, the channel boxes and
// "Enable Spatial Sounds"; the back colour of the boxes and "Enable Spatial Sounds". The window's
// own background is left to the caller, and so are the sound names of the second bank, which
// follow a first-bank caption's colour at moments of their own.
#pragma once

#include "console/control_lookup.h"
#include "core/colour.h"

namespace sylvane::console {

void paintText(ControlLookup& console, Colour text);
void paintBack(ControlLookup& console, Colour back);
inline void paintCaptionsAndBoxes(ControlLookup& console, Colour text, Colour back) {
    paintText(console, text);
    paintBack(console, back);
}
// The second bank's sound names take the text colour of the first bank's caption `row`.
void followBank1(ControlLookup& console, int row);

} // namespace sylvane::console
