// Thunder (after Farnell): the strike is overdriven band-passed noise; the rumble is many N-waves
// (the pressure shape of a shock front) at random delays, thinning out over several seconds,
// because low-passed noise alone sounds like a cartoon. Distance darkens it (low-pass 100-400 Hz).
#pragma once

#include "random.h"
#include "signal.h"

namespace soundkit {

struct Storm {
    double distance;      // 0 overhead, 1 far away
    double rumbleSeconds; // how long the rumble rolls
};

// One clap and its rumble, with room after it for the tail; level about 1 at its peak.
Samples renderThunder(Random& random, const Storm& storm);

// Thunder heard on its own, as the one-shot: the channel is long and kinked, so the sound arrives
// as a roll of separate surges (one every half to two seconds, each a burst of N-waves that swells
// and dies) rather than one decaying rumble, and the nearer surges still carry their crackle up to
// 2-3 kHz. RMS 0.2.
Samples renderRollingThunder(Random& random, const Storm& storm);

} // namespace soundkit
