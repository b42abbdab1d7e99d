// A bird syllable: a sine swept from one pitch to another, optionally trilled (frequency
// modulation at 20-60 Hz), with a sin^1.5 envelope, a touch of second harmonic and small pitch and
// level jitter. Songs, distant calls in the loops and whistles are made of these. A real syrinx is
// rarely that clean: `rough` adds fast random flutter of pitch and level (the membranes do not
// vibrate evenly) and `breath` the air rushing past them, noise that follows the note's pitch.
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
    double rough = 0;       // 0 clean; 1 flutters by about 25 % in level and 1.5 % in pitch
    double breath = 0;      // level of the noise against the tone
    double envelopePower = 1.5;
};

Samples renderSyllable(Random& random, const Syllable& syllable);

} // namespace soundkit
