#include "presets/preset_panel.h"

#include "console/console.h"
#include "presets/preset_pass.h"
#include "presets/preset_table.h"

#include <string>

namespace sylvane::presets {

PresetPanel::PresetPanel(Console& console, soundscape::ScenePicture& picture) {
    for (const PresetRow& preset : presetTable()) {
        Button& button = console.get(Ctl::command(preset.button));
        button.setAccessibleDescription("Plays the " + std::string(preset.caption) + " soundscape");
        button.clicked.connect(
            [&console, &picture, &preset] { applyPreset(console, picture, preset); });
    }
}

} // namespace sylvane::presets
