// The console's dark colour scheme, which every preset puts back: a navy window, white captions on
// the first bank's labels, the volume and frequency headings and the clock and alarm captions, and
// white-on-navy check boxes. The user's colour choices act on the same controls, so a preset
// undoes them. The second bank's captions are left to the colour follower (Timer53), which gives
// them the first bank's text colour.
#pragma once

#include "console/control_lookup.h"
#include "core/colour.h"

namespace sylvane::presets {

inline const Colour kDarkBackground = hexColour("#000040");
inline const Colour kDarkText = hexColour("#FFFFFF");

void applyDarkScheme(ControlLookup& console);

} // namespace sylvane::presets
