// The dark scheme's writes: the window first, then the captions and the channel boxes in their
// long-standing order.
#include "presets/dark_scheme.h"

#include "console/caption_colours.h"
#include "console/console.h"

namespace sylvane::presets {

void applyDarkScheme(Console& console) {
    console.window().setBackColour(kDarkBackground);
    console::paintCaptionsAndBoxes(console, kDarkText, kDarkBackground);
}

} // namespace sylvane::presets
