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

// Adds the cricket over the whole of out, from `startSeconds`, until `endSeconds` (<= 0: the end;
// wrapping round a loop with no end given, once round from a random point after the start).
void addCricket(std::span<float> out, Random& random, const CricketVoice& voice, bool wrap,
                double startSeconds = 0, double endSeconds = 0);

// A voice drawn from the ranges above: 3.8-5 kHz, period 0.55-0.85 s.
CricketVoice randomCricket(Random& random, double lowHz = 3800, double highHz = 5000);

// A tree cricket: long trills of pulses at 30-55 Hz near 2-3 kHz, broken by short breaths, so
// that it sounds as a steady band rather than as separate chirps.
CricketVoice randomTreeCricket(Random& random, double lowHz = 2000, double highHz = 2900);

// Many singers at once, as a field at night is heard: `voices` crickets between lowHz and highHz,
// most of them distant and faint (levels spread log-evenly over 8 dB below `level`), so their
// chirps overlap into a chorus and no single one stands out often. Wraps round the loop.
void addCricketChorus(std::span<float> out, Random& random, int voices, double lowHz, double highHz,
                      double level);

} // namespace soundkit
