// One singing cricket (after Farnell): a carrier near 4.5 kHz with a second harmonic at a third of
// its level, gated into chirps of 7 pulses at 58 Hz whose amplitude rises from 0.2 to 1, one chirp
// every 0.55-0.85 s with 5 % jitter. A cricket sings in bouts and rests between them.
#pragma once

#include "random.h"
#include "signal.h"

namespace soundkit {

struct CricketVoice {
    double carrierHz;
    double periodSeconds; // chirp to chirp
    int pulses = 7;       // pulses per chirp
    double pulseHz = 58;  // pulse rate inside a chirp
    double level = 1;
    double boutSeconds = 20; // mean length of a bout of singing
    double restSeconds = 3;  // mean rest between bouts
};

// Adds the cricket over the whole of out, from `startSeconds`, until `endSeconds` (<= 0: the end).
void addCricket(std::span<float> out, Random& random, const CricketVoice& voice, bool wrap,
                double startSeconds = 0, double endSeconds = 0);

// A voice drawn from the ranges above: 3.8-5 kHz, period 0.55-0.85 s.
CricketVoice randomCricket(Random& random, double lowHz = 3800, double highHz = 5000);

} // namespace soundkit
