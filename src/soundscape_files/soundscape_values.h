// The console's side of a soundscape file, driven by the field table: the 62 fields read from the
// controls for saving; a file's fields checked against the controls (every field is read and
// checked before any is applied, so a bad file changes nothing); and a checked file's fields put
// onto the console in the order a load follows: the sliders, the alarm box, the window's
// background, the channel boxes, the two colours as a preset paints them, the alarm state, and
// last the bank-2 sound names, which follow the bank-1 text colour.
#pragma once

#include "soundscape_files/alarm_link.h"
#include "soundscape_files/soundscape_line.h"

#include <optional>
#include <string>
#include <vector>

namespace sylvane {
class Console;
}

namespace sylvane::soundscape_files {

std::vector<LineField> readConsole(Console& console, const AlarmLink& alarm);

// What is wrong with the first bad field, as a sentence for the user; nothing when every field
// fits its control.
std::optional<std::string> checkFields(Console& console, const std::vector<LineField>& fields);

// For fields that checkFields found good. Each control whose value changes reacts as to the
// user; a value equal to the one a control holds raises nothing.
void applyFields(Console& console, const AlarmLink& alarm, const std::vector<LineField>& fields);

} // namespace sylvane::soundscape_files
