// An animal voice by source and filter: a glottal pulse train (Rosenberg pulse, open quotient
// 0.45-0.6) with aspiration noise, through three formant resonators that may glide. The pitch
// follows a start-peak-end contour with vibrato, and wanders from period to period (jitter) while
// the level flickers (shimmer): real vocal folds never repeat exactly, and a voice without that
// sounds like a synthesiser. Cow, sheep, dogs, rooster and horse are rows of voice settings.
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
    double jitter = 0.02;        // RMS wander of the pitch, as a fraction
    double shimmer = 0.1;        // RMS flicker of the level, as a fraction
    double attackSeconds = 0.04; // a bark starts at once, a moo swells
    double brightnessDb = 6;     // lift of the upper harmonics above 1.5 kHz
    double fallDb = 0;           // how far the level sinks from the start to the end of the call
    // Period doubling, the break of a voice pushed hard (a bark): every other pulse weaker by this
    // share, which sounds the half pitch under the call.
    double subharmonic = 0;
};

Samples renderVoice(Random& random, const Voice& voice);

// No two calls alike: the voice with its own length (within +-lengthSpread) and pitch (within
// +-pitchSpread, its start and end a little more or less).
Voice varied(Random& random, Voice voice, double lengthSpread, double pitchSpread);

} // namespace soundkit
