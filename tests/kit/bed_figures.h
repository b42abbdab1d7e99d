// The figures of a background bed as the voice mixer plays it for a long while: whether any half
// minute of the output comes back (and how it did when the loop played straight round), the
// channels' width and balance, how the joins compare with the loop's own changes, and whether any
// sound echoes from one channel into the other.
//
// The repeat figure is the Pearson correlation of 30-s stretches of each output channel with the
// 30-s stretches more than 60 s later. Hours of output cannot be compared at every pair of lags, so
// the lags are found from the walk itself: a twin of the voice's walk, with the same seed, logs
// which material of the loop is read when (it is checked against the mixer's position after every
// block), and every lag at which the same material plays again is a candidate (material played at
// two rates counts only for as long as the two stay within a millisecond of each other); the
// stretches holding the most of it at one lag are then correlated on the rendered samples.
//
// A join is a crossfade: its level step is the change of the 10-ms level from just before the
// fade to just after it, its spectral distance the root-mean-square change of the 1/3-octave
// band levels (46-ms windows) over the same span, both on the channel that hears that walk most.
// The same figures across every span of a fade's length inside the loop itself give the loop's own
// changes, of which the 99th percentile is the bound.
#pragma once

#include "audio/sample_buffer.h"

#include <cstdint>

namespace kitcheck {

struct BedFigures {
    double seconds = 0;          // the loop's length
    double width = 0;            // left/right correlation over the whole render
    double balanceDb = 0;        // right over left
    double worstRepeat = 0;      // worst 30-s correlation with a stretch more than 60 s away
    double mostAlikeSeconds = 0; // most seconds of the same material at one lag within 30 s
    double straightRound = 0;    // the same figure when the loop plays straight round
    double ratedShare = 0;       // of the frames read, those read at a rate of their own
    int joins = 0;
    double joinLevelP99 = 0, loopLevelP99 = 0;        // dB
    double joinSpectrumP99 = 0, loopSpectrumP99 = 0;  // dB
    double joinsOverLevel = 0, joinsOverSpectrum = 0; // shares of joins over the loop's P99
    double echoPeakMs = 0; // lag of the onset envelopes' cross-correlation peak
    double echoRatio = 0;  // largest value at 50 ms to 10 s over the peak
};

// Renders the loop alone as a bed with the given seed for `seconds` of virtual time.
BedFigures measureBed(const sylvane::audio::SampleBuffer& loop, std::uint64_t seed, double seconds);

} // namespace kitcheck
