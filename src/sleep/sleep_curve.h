// The sleep timer's level as it runs out: full level until the last two minutes, then falling
// evenly in loudness - linear in decibels - from 0 dB to kFloorDb at the end, and silence from the
// end on (the last step, from -60 dB to nothing, is below anything heard over the room). A pure
// function of the time left, so the curve is checked without any sound.
#pragma once

#include <cstdint>

namespace sylvane::sleep {

inline constexpr std::int64_t kFadeMs = 2 * 60 * 1000; // the last two minutes
inline constexpr float kFloorDb = -60.0f;

// The output's linear gain with msLeft milliseconds to go: 1 above kFadeMs, 0 at 0 and below.
float levelAt(std::int64_t msLeft);

} // namespace sylvane::sleep
