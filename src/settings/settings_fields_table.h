// The settings line: the 60 values the console keeps between runs, each with the control it is
// written from and read back into, in the order they stand on the line, and the order in which a
// line that was read reaches the controls. Writing, checking and applying all follow this table.
#pragma once

#include "console/console_controls.h"

#include <span>
#include <string_view>

namespace sylvane::settings {

enum class FieldKind {
    BackColour, // the console's back colour, written from the window, given to the back-colour
                // group
    TextColour, // the captions' text colour, written from "Time:", given to the text-colour group
    Slider,     // a slider's value; its range is the slider's own
    CheckBox,   // a check box's value, 0 to 2
};

struct SettingsField {
    int number; // its place on the line, 1 to 60
    FieldKind kind;
    ControlId control; // the control it is written from and read back into
};

inline constexpr int kFieldCount = 60;

// The fields in line order: settingsFields()[i].number == i + 1.
std::span<const SettingsField> settingsFields();

// Fields first to last, by number, both included.
struct FieldRun {
    int first;
    int last;
};

// The runs in the order a read line is applied: the second bank's sliders, the check boxes, the
// two colours, then the first bank's sliders and the volume sliders.
std::span<const FieldRun> applicationOrder();

} // namespace sylvane::settings
