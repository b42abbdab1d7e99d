// The preset panel: the twelve preset buttons, each applying its row of the preset table when
// clicked. The panel keeps no state: which preset was applied last is not remembered, and after
// the pass the soundscape belongs to the user again.
#pragma once

#include "console/control_lookup.h"

namespace sylvane::soundscape {
class ScenePicture;
}

namespace sylvane::presets {

class PresetPanel {
  public:
    PresetPanel(ControlLookup& console, soundscape::ScenePicture& picture);
};

} // namespace sylvane::presets
