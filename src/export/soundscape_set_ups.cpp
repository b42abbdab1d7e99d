/*
 * Turns a preset caption, a soundscape file or a snapshot of the console into a set-up that the
 * export's own program runs once it has started. Each maker captures what it needs by value in the
 * callable it returns, so the set-up does not depend on its argument afterwards. findPreset and
 * presetCaptions walk the preset table in its order.
 */
#include "export/soundscape_set_ups.h"

#include "presets/preset_table.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace sylvane::exporting {
namespace {

// A difference in length alone fails the match, so "Storm" never matches "Storms"; each byte goes
// through unsigned char before tolower.
bool sameWord(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

// The first row whose caption matches is returned.
const presets::PresetRow* findPreset(std::string_view caption) {
    for (const auto& preset : presets::presetTable())
        if (sameWord(preset.caption, caption)) return &preset;
    return nullptr;
}

std::string presetCaptions() {
    std::string list;
    for (const auto& preset : presets::presetTable())
        list += (list.empty() ? "" : ", ") + std::string(preset.caption);
    return list;
}

SoundscapeRender::SetUp presetSetUp(std::string_view caption) {
    const presets::PresetRow* preset = findPreset(caption);
    if (!preset) throw std::invalid_argument("no preset is called " + std::string(caption));
    // Only the button is captured, so the set-up keeps no pointer into the table.
    return [button = preset->button](Program& program) -> Result<void> {
        program.console().get(Ctl::command(button)).click();
        return {};
    };
}

SoundscapeRender::SetUp soundscapeFileSetUp(std::filesystem::path file) {
    return [file = std::move(file)](Program& program) {
        return program.soundscapeFiles().loadFile(file);
    };
}

SoundscapeRender::SetUp snapshotSetUp(ConsoleSnapshot snapshot) {
    return [snapshot = std::move(snapshot)](Program& program) -> Result<void> {
        applySnapshot(program, snapshot);
        return {};
    };
}

} // namespace sylvane::exporting
