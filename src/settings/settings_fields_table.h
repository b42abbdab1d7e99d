// The settings line: the 60 values the console keeps between runs, each with the control it is
// written from and read back into, in the order they stand on the line; the order in which a line
// that was read reaches the controls; and how a line that cannot be taken is told. Writing,
// checking and applying all follow this table.
//
// The program writes the values as decimal integers separated by single commas, with no spaces,
// and ends the line with CR LF. On reading it also takes spaces around a value and a line end (CR
// LF, LF or CR) in place of a comma, so a file edited by hand or written one value per line reads
// the same. A colour may be a system colour's word, as a file of an older system holds it.
#pragma once

#include "saved_state/saved_format.h"

#include <span>

namespace sylvane::settings {

inline constexpr int kFieldCount = 60;

// The fields in line order.
std::span<const saved_state::FieldRow> settingsFields();

// The runs in the order a read line is applied: the second bank's sliders, the check boxes, the
// two colours, then the first bank's sliders and the volume sliders.
std::span<const saved_state::FieldRun> applicationOrder();

const saved_state::SavedFormat& settingsFormat();

} // namespace sylvane::settings
