// The 62 fields of a soundscape file, in file order: which control each field comes from and goes
// to, and what kind of value it holds. Saving, checking and loading are each one loop over this
// table; nothing else knows the order of the fields.
#pragma once

#include "console/console_controls.h"

#include <optional>
#include <span>
#include <string_view>

namespace sylvane::soundscape_files {

enum class FieldKind {
    Slider,      // a slider's value, within the slider's own range
    CheckBox,    // a background channel's box: 0 (clear) or 1 (ticked)
    AlarmTime,   // the alarm box's text, in double quotes
    AlarmState,  // "ON" or "OFF", in double quotes
    WindowBack,  // the console's background colour, packed
    CaptionText, // the captions' text colour, packed, read from the control named
};

struct FieldRow {
    int field; // 1-based place in the line
    FieldKind kind;
    // The control read on saving and, for most kinds, written on loading (none for the alarm
    // state, which the alarm keeps).
    std::optional<ControlId> control;
    // How a message names the field; empty where the tables of channels and random sounds give it.
    std::string_view what;
};

inline constexpr int kFieldCount = 62;

std::span<const FieldRow> soundscapeFieldTable();

} // namespace sylvane::soundscape_files
