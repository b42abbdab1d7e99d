// Bringing a user's sound to the kit's loudness, measured as the kit measures its own (EBU R128
// with libebur128, a mono sound as dual mono): a background loop by its integrated loudness, a
// random sound by its loudest momentary loudness, since a one-shot is heard as its loudest
// moment and the silence around it should not count. The true peak is read by true_peak.h, the
// same figure as libebur128's at a fraction of its cost. A sound whose peaks would then pass the
// kit's true-peak ceiling has them held down by a look-ahead limiter (a loop's wraps round its
// seam), so loudness and ceiling hold together.
#pragma once

#include <span>
#include <vector>

namespace sylvane::own_sounds {

inline constexpr double kLoopLoudness = -26.0;    // LUFS integrated: the kit's loops
inline constexpr double kOneShotLoudness = -22.0; // LUFS maximum momentary: the kit's one-shots
inline constexpr double kTruePeakCeiling = -1.0;  // dBTP

struct Loudness {
    double lufs = 0.0;       // integrated for a loop, maximum momentary for a one-shot
    double truePeakDb = 0.0; // dBTP
};

// interleaved: frames * channels samples at the mix rate. Any thread; allocates.
Loudness measureLoudness(std::span<const float> interleaved, int channels, bool loop);

struct LoudnessFit {
    bool ok = false; // false: the sound has no loudness to measure (silence)
    Loudness before; // as the file came
    Loudness after;  // as it will play
};

// Scales the sound (and limits its peaks where it must) to the kit's loudness for its kind.
LoudnessFit fitLoudness(std::vector<float>& interleaved, int channels, bool loop);

} // namespace sylvane::own_sounds
