// The capture tap of the voice mixer: whatever records the program's own output (the recorder)
// receives every block the mixer renders, on the audio thread.
#pragma once

#include <cstddef>

namespace sylvane::audio {

class CaptureSink {
  public:
    virtual ~CaptureSink() = default;
    // Called on the audio thread with each rendered block: interleaved stereo, full scale ±1.0,
    // after soft clipping. Must not lock, allocate, wait or do I/O; copy into a lock-free ring
    // and return.
    virtual void write(const float* interleavedStereo, std::size_t frames) noexcept = 0;
};

} // namespace sylvane::audio
