// The soundscapes an export can start from, each as the set-up of the export's own program: one
// of the twelve presets by its caption, a soundscape file, or the console as it plays now.
#pragma once

#include "export/console_snapshot.h"
#include "export/soundscape_render.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace sylvane::presets {
struct PresetRow;
}

namespace sylvane::exporting {

// The preset of this caption, in any case ("Storm", "storm"); null when there is none.
const presets::PresetRow* findPreset(std::string_view caption);
// The twelve captions, comma-separated, for a message.
std::string presetCaptions();

// Presses the preset's button. The preset must exist (findPreset).
SoundscapeRender::SetUp presetSetUp(std::string_view caption);
// Loads the file; a file that cannot be loaded fails the set-up with the load's message.
SoundscapeRender::SetUp soundscapeFileSetUp(std::filesystem::path file);
// Puts the program into the console's state as it was taken.
SoundscapeRender::SetUp snapshotSetUp(ConsoleSnapshot snapshot);

} // namespace sylvane::exporting
