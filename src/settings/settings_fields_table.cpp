// The rows of the settings line.
#include "settings/settings_fields_table.h"

#include <array>

namespace sylvane::settings {
namespace {

using enum FieldKind;

// The window's colour, the captions' colour, the first bank's sliders, the three volumes, the
// fifteen boxes, then the second bank's sliders.
constexpr auto kFields = [] {
    std::array<SettingsField, kFieldCount> fields{};
    int number = 0;
    auto add = [&](FieldKind kind, ControlId control) {
        fields[static_cast<size_t>(number)] = {number + 1, kind, control};
        ++number;
    };
    auto slider = [&](Handle<sylvane::Slider> handle) { add(Slider, handle); };
    add(BackColour, Ctl::Form);
    add(TextColour, Ctl::TimeCaption);
    for (int row = 0; row < 20; ++row)
        slider(Ctl::bank1Slider(row));
    slider(Ctl::RandomVolume);
    slider(Ctl::OverallVolume);
    slider(Ctl::BackgroundVolume);
    for (int box = 1; box <= 15; ++box)
        add(CheckBox, Handle<sylvane::CheckBox>{Ctl::channel(box)});
    for (int row = 0; row < 20; ++row)
        slider(Ctl::bank2Slider(row));
    return fields;
}();

constexpr std::array kApplicationOrder = std::to_array<FieldRun>({
    {41, 60}, // the second bank's sliders
    {26, 40}, // the fifteen boxes
    {1, 1},   // back colour
    {2, 2},   // text colour
    {3, 25},  // the first bank's sliders, then the three volumes
});

} // namespace

std::span<const SettingsField> settingsFields() {
    return kFields;
}

std::span<const FieldRun> applicationOrder() {
    return kApplicationOrder;
}

} // namespace sylvane::settings
