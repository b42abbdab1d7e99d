// Where a circular loop begins. A loop rendered circularly has no seam, so its first sample may be
// any of its samples; the player, though, starts it from the first one, and a loop that begins in
// the middle of a crackle or at the crash of a wave starts with a jolt. These loops are turned so
// that they begin in a momentary gap whose surroundings are like the rest of the loop: as loud and
// as bright before the start as after it, so the wrap sounds like any other moment.
#pragma once

#include "signal.h"

namespace soundkit {

// Rotates the loop x to start at an upward zero crossing inside a gap of `gapSeconds` that is
// among the quietest quarter of such gaps (judged on the slope, i.e. the bright part), choosing
// the gap whose `sideSeconds` before and after are most alike in level and brightness.
void startInGap(Samples& x, double gapSeconds, double sideSeconds);

} // namespace soundkit
