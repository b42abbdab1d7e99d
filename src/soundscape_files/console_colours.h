// The console's two user colours put onto its captions and channel boxes in one pass, in the
// order a preset paints its dark scheme: the text of the bank-1 sound names, the volume, scale
// and clock captions, then the channel boxes and "Enable Spatial Sounds" (text and background),
// then the background of every channel box. The window's own background and the bank-2 sound
// names are left to the caller: a loaded file paints them at other moments of its pass.
#pragma once

#include "core/colour.h"

namespace sylvane {
class Console;
}

namespace sylvane::soundscape_files {

void paintCaptionsAndBoxes(Console& console, Colour text, Colour back);

} // namespace sylvane::soundscape_files
