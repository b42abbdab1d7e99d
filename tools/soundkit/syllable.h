// A bird syllable: a sine swept from one pitch to another, optionally trilled (frequency
// modulation at 20-60 Hz), with a sin^1.5 envelope, a touch of second harmonic and small pitch and
// level jitter. Songs, distant calls in the loops and whistles are made of these.
#pragma once

#include "random.h"
#include "signal.h"

namespace soundkit {

struct Syllable {
    double seconds;
    double startHz;
    double endHz;
    double trillHz = 0;     // rate of the trill, 0 for none
    double trillDepth = 0;  // fraction of the pitch
    double bend = 0;        // >0 sweeps fast first, <0 slow first
    double harmonic = 0.15; // level of the second harmonic
};

Samples renderSyllable(Random& random, const Syllable& syllable);

} // namespace soundkit
