// The output level's glide, frame by frame. See output_level.h.
#include "audio/output_level.h"

#include <algorithm>

namespace sylvane::audio {

void OutputLevel::planBlock(std::size_t frames) noexcept {
    frames = std::min(frames, kMaxBlockFrames);
    const float wanted = wanted_.load(std::memory_order_acquire);
    if (wanted != target_) {
        // A new level starts a new glide from wherever the gain is, even half-way through one.
        target_ = wanted;
        from_ = gain_;
        rampLeft_ = kRampFrames;
    }
    if (rampLeft_ == 0) {
        if (gain_ == 1.0f)
            gains_.planUnity();
        else
            gains_.planSteady(gain_);
        return;
    }
    float* gains = gains_.planVarying();
    for (std::size_t i = 0; i < frames; ++i) {
        if (rampLeft_ > 0) {
            --rampLeft_;
            // Worked out from the glide's start each time, so rounding never builds up; the
            // last frame lands on the level exactly.
            const float done = static_cast<float>(kRampFrames - rampLeft_) / kRampFrames;
            gain_ = rampLeft_ == 0 ? target_ : from_ + (target_ - from_) * done;
        }
        gains[i] = gain_;
    }
}

} // namespace sylvane::audio
