// The twelve preset soundscapes: the button that applies each one, its place on the preset panel,
// the background channels it ticks, the frequency sliders it sets below 2000 (every other frequency
// slider goes to 2000, "off") and the scene picture it shows last.
#pragma once

#include <span>
#include <string_view>

namespace sylvane::presets {

struct SliderSetting {
    int slider; // n of HScrolln, a frequency slider
    int value;  // below 2000
};

struct PresetRow {
    int button;                             // n of Commandn
    std::string_view caption;               // the button's caption
    int panelRow;                           // 1 to 3
    int panelColumn;                        // 1 to 4
    std::span<const int> tickedChecks;      // n of Checkn for every ticked channel
    std::span<const SliderSetting> sliders; // only the sliders below 2000
    std::string_view picture;               // picture literal
};

inline constexpr int kPresetCount = 12;
inline constexpr int kSliderOff = 2000;

// The presets in panel order: row by row, left to right.
std::span<const PresetRow> presetTable();

} // namespace sylvane::presets
