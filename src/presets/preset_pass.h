// Applying a preset: one straight pass that only writes control values, so the background channels
// and the random scheduler react to each change exactly as they react to the user. It puts the dark
// colour scheme back, writes every frequency slider and every background check box from the
// preset's row (2000, "off", for a slider the row leaves out) and shows the row's picture last,
// over the pictures of the channels it ticks. A write that leaves a value as it was raises nothing,
// so a loop the preset keeps ticked goes on and a random sound whose value stays keeps its
// schedule. A picture that is missing or cannot be decoded leaves the one on show; the pass is
// complete all the same. Everything runs on the user-interface thread, to its end before any tick.
#pragma once

#include "console/control_lookup.h"

namespace sylvane::soundscape {
class ScenePicture;
}

namespace sylvane::presets {

struct PresetRow;

void applyPreset(ControlLookup& console, soundscape::ScenePicture& picture,
                 const PresetRow& preset);

} // namespace sylvane::presets
