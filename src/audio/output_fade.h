// The output fade: pausing the whole output without touching any voice. Paused, the output fades
// to silence over one second and stays silent; resumed, it fades back to full level over one
// second. The fade is even in loudness: the gain falls linearly in decibels from 0 dB to kFloorDb
// over the second and is exactly 0 from then on (the last step, from -60 dB to nothing, is below
// anything heard over the room). A fade that turns round half-way goes back from where it is.
//
// The voices go on under it - loops keep their places, random sounds their schedules - so resuming
// brings back the soundscape as it is by then, not as it was. The sleep timer pauses through it
// too.
//
// Threads: pause and resume belong to any one thread (they only store an atomic); planBlock and
// applyTo belong to the audio thread. No lock, no allocation.
#pragma once

#include "audio/block_gains.h"
#include "audio/sample_buffer.h"

#include <atomic>
#include <cstddef>

namespace sylvane::audio {

class OutputFade {
  public:
    static constexpr int kFadeFrames = kMixRate; // one second
    static constexpr float kFloorDb = -60.0f;    // where the even-loudness fade ends
    static constexpr std::size_t kMaxBlockFrames = BlockGains::kMaxFrames;

    void pause() { paused_.store(true, std::memory_order_release); }
    void resume() { paused_.store(false, std::memory_order_release); }
    bool paused() const { return paused_.load(std::memory_order_acquire); }

    // The gain after step frames of fading from full level (0 to kFadeFrames).
    static float gainAt(int step) noexcept;

    // Audio thread: moves the fade on by a block of frames (at most kMaxBlockFrames) and works out
    // the gain of each of its frames; then applyTo scales an interleaved stereo block by them, as
    // often as the block is rewritten.
    void planBlock(std::size_t frames) noexcept;
    void applyTo(float* interleavedStereo, std::size_t frames) const noexcept {
        gains_.applyTo(interleavedStereo, frames);
    }
    // Audio thread: whether the block planned last is held at silence, the fade-out done.
    bool silent() const noexcept { return gains_.silent(); }

  private:
    std::atomic<bool> paused_{false};
    int step_ = 0; // frames into the fade: 0 full level, kFadeFrames silent
    BlockGains gains_;
};

} // namespace sylvane::audio
