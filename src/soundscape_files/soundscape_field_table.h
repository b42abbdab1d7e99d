// The 62 fields of a soundscape file, in file order: which control each field comes from and goes
// to, and what kind of value it holds; the order a checked file reaches the console; and how a
// file that cannot be loaded is told to the user. Saving, checking and loading all follow this
// table; nothing else knows the order of the fields.
//
// The file is one line of comma-separated fields ended by CR LF; the alarm's time and state stand
// in double quotes. Reading accepts a line ended by LF alone or not ended at all.
#pragma once

#include "saved_state/saved_format.h"

namespace sylvane::soundscape_files {

inline constexpr int kFieldCount = 62;
// The alarm's fields, which the alarm takes once the rest is on the console: the time in the
// alarm box, and "ON" or "OFF", which no control holds.
inline constexpr int kAlarmTimeField = 24;
inline constexpr int kAlarmStateField = 25;

const saved_state::SavedFormat& soundscapeFormat();

} // namespace sylvane::soundscape_files
