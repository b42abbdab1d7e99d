/*
 * Wires each preset table row to its Commandn button. The button gets an accessible description
 * built from the row's caption, and a click runs applyPreset with that row.
 */
#include "presets/preset_panel.h"

#include "core/button.h"
#include "core/check_box.h"
#include "core/label.h"
#include "core/slider.h"
#include "core/text_box.h"
#include "core/window_model.h"
#include "presets/preset_pass.h"
#include "presets/preset_table.h"

#include <string>

namespace sylvane::presets {

// The click handler holds the row by reference into the table's static array. So the console and
// picture passed here must outlive the buttons' connections.
PresetPanel::PresetPanel(ControlLookup& console, soundscape::ScenePicture& picture) {
    for (const PresetRow& preset : presetTable()) {
        Button& button = console.get(Ctl::command(preset.button));
        button.setAccessibleDescription("Plays the " + std::string(preset.caption) + " soundscape");
        button.clicked.connect(
            [&console, &picture, &preset] { applyPreset(console, picture, preset); });
    }
}

} // namespace sylvane::presets
