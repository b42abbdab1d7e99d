// The output level: one gain the whole output is scaled by, beside the output fade. The sleep
// timer turns it down as it runs out; it is full level (1) otherwise. Any thread sets the level it
// wants; the audio thread reads it once per block and glides from where it is to a new level over
// kRampFrames in a straight line, so a level that moves in small steps a few times a second is
// heard as one smooth slope, never as steps (no zipper), and a jump back to full level is heard at
// once without a click.
//
// Threads: set belongs to any one thread (it only stores an atomic); planBlock and applyTo belong
// to the audio thread. No lock, no allocation.
#pragma once

#include "audio/block_gains.h"

#include <atomic>
#include <cstddef>

namespace sylvane::audio {

class OutputLevel {
  public:
    static constexpr int kRampFrames = 1024; // ≈ 23 ms at the mix rate
    static constexpr std::size_t kMaxBlockFrames = BlockGains::kMaxFrames;

    // A linear gain from 0 (silence) to 1 (full level).
    void set(float gain) { wanted_.store(gain, std::memory_order_release); }

    // Audio thread: moves the glide on by a block of frames (at most kMaxBlockFrames) and works
    // out the gain of each of its frames; then applyTo scales an interleaved stereo block by them,
    // as often as the block is rewritten.
    void planBlock(std::size_t frames) noexcept;
    void applyTo(float* interleavedStereo, std::size_t frames) const noexcept {
        gains_.applyTo(interleavedStereo, frames);
    }

  private:
    static_assert(std::atomic<float>::is_always_lock_free);
    std::atomic<float> wanted_{1.0f};
    // Audio thread: the gain now, and the glide towards the level last read.
    float gain_ = 1.0f;
    float target_ = 1.0f;
    float from_ = 1.0f; // where the glide started
    int rampLeft_ = 0;
    BlockGains gains_;
};

} // namespace sylvane::audio
