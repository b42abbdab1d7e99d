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
    double brightness;         // 1-20: how narrow the source pulses are
    double upperFormantHz = 0; // a second resonance, 0 for none
    double upperLevel = 0;
    double rasp = 0;       // breath noise under the source pulses, against their peak
    double pulseDepth = 1; // how far the level sinks between the call's pulses, 0-1
};

inline constexpr FrogCall kBullfrog{100, 0.7, 14, 260, 2.5, 6};
// Heard close by, a bullfrog's call also rings its eardrum-sized resonance near 1.4 kHz, which
// carries most of what a listener hears; breath rasps under the pulses, and the call sinks only
// a little between them: it drones rather than clicks.
inline constexpr FrogCall kBullfrogNear{100, 0.7, 14, 260, 2.5, 80, 1400, 10.0, 0.06, 0.25};
inline constexpr FrogCall kTreeFrog{550, 0.22, 45, 1900, 4, 12};

Samples renderFrogCall(Random& random, const FrogCall& call);

} // namespace soundkit
