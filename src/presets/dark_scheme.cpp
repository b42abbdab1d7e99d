// The dark scheme's writes: the window first, then the captions and the channel boxes in their
// long-standing order.
#include "presets/dark_scheme.h"

#include "console/caption_colours.h"
#include "core/button.h"
#include "core/check_box.h"
#include "core/label.h"
#include "core/slider.h"
#include "core/text_box.h"
#include "core/window_model.h"

namespace sylvane::presets {

void applyDarkScheme(ControlLookup& console) {
    console.get(Ctl::Form).setBackColour(kDarkBackground);
    console::paintCaptionsAndBoxes(console, kDarkText, kDarkBackground);
}

} // namespace sylvane::presets
