// How a mono background loop is heard wide without a second copy of its samples: the left channel
// plays the loop as it is, the right channel blends the same moment with a second read of the same
// buffer a few seconds ahead. Two reads of a noise-like texture that far apart are nearly
// unrelated, so the blend sets how alike the two channels are; real ambience recorded in stereo
// has a left/right correlation of 0.3 to 0.9, and the blend aims at kBedCorrelation.
//
//     left(t)  = x(t)
//     right(t) = common * x(t) + ahead * x(t + aheadFrames)     (wrapping round the loop)
//
// The shares are worked out from the loop itself, once at load time: with r the correlation of
// the loop with itself aheadFrames later (over the whole circle), common + ahead * r is the
// channels' correlation and common^2 + ahead^2 + 2 * common * ahead * r the right channel's power
// over the left's, which is kept at exactly 1, so a wide loop is as loud as it was in mono. A
// loop already as alike with itself as wanted plays its second read alone in the right channel;
// one with nothing to widen (silence, a steady level, a loop that is its own negative a distance
// on) stays mono.
#pragma once

#include "audio/sample_buffer.h"

#include <cstdint>

namespace sylvane::audio {

inline constexpr double kBedCorrelation = 0.6;
inline constexpr double kAheadSeconds = 4.3;

struct WideRead {
    std::int64_t aheadFrames = 0; // 0: the voice plays its buffer as it is (mono or stereo)
    float common = 1.0f;          // the right channel's share of the moment the left plays
    float ahead = 0.0f;           // ... and of the read aheadFrames later

    bool wide() const { return aheadFrames > 0; }
};

// The wide read of a mono loop: aheadFrames is kAheadSeconds, or half the loop when it is shorter
// than twice that. A stereo buffer, or one with less than two frames or no sound, keeps its own
// channels (not wide). User-interface thread; reads the whole buffer once; allocates nothing.
WideRead wideReadOf(const SampleBuffer& loop);

} // namespace sylvane::audio
