// An animal voice by source and filter: a glottal pulse train (Rosenberg pulse, open quotient
// 0.45-0.6) with aspiration noise, through three formant resonators that may glide. The pitch
// follows a start-peak-end contour with vibrato. Cow, sheep, dog, puppy, rooster and horse are rows
// of voice settings.
#pragma once

#include "random.h"
#include "signal.h"

#include <array>

namespace soundkit {

struct Voice {
    double seconds;
    double startHz, peakHz, endHz;  // pitch contour
    double peakAt;                  // where the peak falls, 0-1
    double vibratoHz, vibratoDepth; // depth as a fraction of the pitch
    std::array<double, 3> formantsFrom, formantsTo;
    double bandwidthHz; // of each formant
    double aspiration;  // breath noise against the voiced sound
    double openQuotient;
};

Samples renderVoice(Random& random, const Voice& voice);

} // namespace soundkit
