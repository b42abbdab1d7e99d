// Spatial sounds: while "Enable Spatial Sounds" (dynamic) is ticked, a random sound that has just
// started gets a fresh stereo position, Int(r * 5000) - 3000 (from -3000, left of centre, to 1999),
// drawn from the console's random source. With the option off the sound keeps its last position.
#pragma once

#include "audio/engine.h"

namespace sylvane {
class TimedConsole;
}

namespace sylvane::soundscape {

inline constexpr int kLeftmostPosition = -3000;
inline constexpr int kPositionCount = 5000;

void placeInSpace(TimedConsole& console, audio::Engine& engine, int entry);

} // namespace sylvane::soundscape
