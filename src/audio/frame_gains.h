// Scaling an interleaved stereo block by one gain per frame: what the output fade and the output
// level do with the gains they plan for a block. Audio thread; no lock, no allocation.
#pragma once

#include <cstddef>

namespace sylvane::audio {

inline void scaleByFrameGains(float* interleavedStereo, const float* gains,
                              std::size_t frames) noexcept {
    for (std::size_t i = 0; i < frames; ++i) {
        interleavedStereo[2 * i] *= gains[i];
        interleavedStereo[2 * i + 1] *= gains[i];
    }
}

} // namespace sylvane::audio
