// The console's two user colours put onto its captions and channel boxes in one pass, in the
// order the dark scheme of a preset has always been painted: the text of the bank-1 sound names,
// the volume, scale and clock captions, then the channel boxes and "Enable Spatial Sounds" (text
// and background), then the background of every channel box. The window's own background and the
// bank-2 sound names are left to the caller: a preset and a loaded soundscape file paint them at
// other moments of their passes.
#pragma once

#include "core/colour.h"

namespace sylvane {
class Console;
}

namespace sylvane::console {

void paintCaptionsAndBoxes(Console& console, Colour text, Colour back);

} // namespace sylvane::console
