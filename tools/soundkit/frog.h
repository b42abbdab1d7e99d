// A frog call: a pulsed glottal-like source at the call's pitch, gated into pulses by amplitude
// modulation and coloured by one or two resonances. A bullfrog's "jug-o-rum" is a low, slowly
// pulsed croak near 100 Hz; a tree frog's "ribbit" a short, fast-pulsed call near 2 kHz.
#pragma once

#include "random.h"
#include "signal.h"

namespace soundkit {

struct FrogCall {
    double pitchHz;   // source pitch
    double seconds;   // one call
    double pulseHz;   // rate of the amplitude pulses inside the call, 0 for none
    double formantHz; // main resonance
    double formantQ;
    double brightness; // 1-20: how narrow the source pulses are
};

inline constexpr FrogCall kBullfrog{100, 0.7, 14, 260, 2.5, 6};
inline constexpr FrogCall kTreeFrog{550, 0.22, 45, 1900, 4, 12};

Samples renderFrogCall(Random& random, const FrogCall& call);

} // namespace soundkit
