#include "presets/preset_panel.h"

#include "console/console.h"
#include "presets/preset_pass.h"
#include "presets/preset_table.h"

namespace sylvane::presets {

PresetPanel::PresetPanel(Console& console, soundscape::ScenePicture& picture) {
    for (const PresetRow& preset : presetTable())
        console.command(preset.button).clicked.connect([&console, &picture, &preset] {
            applyPreset(console, picture, preset);
        });
}

} // namespace sylvane::presets
