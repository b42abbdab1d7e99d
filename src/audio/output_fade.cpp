// The output fade's per-frame gains. See output_fade.h.
#include "audio/output_fade.h"

#include <algorithm>
#include <cmath>

namespace sylvane::audio {

namespace {
// One frame's move along the fade, as a factor: the gain is exponential in the step.
const float kStepFactor = std::pow(10.0f, OutputFade::kFloorDb / 20.0f / OutputFade::kFadeFrames);
} // namespace

float OutputFade::gainAt(int step) noexcept {
    if (step <= 0) return 1.0f;
    if (step >= kFadeFrames) return 0.0f;
    return std::pow(10.0f, kFloorDb * static_cast<float>(step) / kFadeFrames / 20.0f);
}

void OutputFade::planBlock(std::size_t frames) noexcept {
    frames = std::min(frames, kMaxBlockFrames);
    const bool towardsSilence = paused_.load(std::memory_order_acquire);
    const int target = towardsSilence ? kFadeFrames : 0;
    if (step_ == target) {
        if (towardsSilence)
            gains_.planSilence();
        else
            gains_.planUnity();
        return;
    }
    // Each frame takes one step; the gain is worked out exactly once per block and followed by
    // multiplying within it, so rounding never builds up over the second.
    float gain = gainAt(step_);
    float* gains = gains_.planVarying();
    for (std::size_t i = 0; i < frames; ++i) {
        if (step_ != target) {
            const int from = step_;
            step_ += towardsSilence ? 1 : -1;
            if (step_ == kFadeFrames || step_ == 0 || from == kFadeFrames)
                gain = gainAt(step_);
            else
                gain = towardsSilence ? gain * kStepFactor : gain / kStepFactor;
        }
        gains[i] = gain;
    }
}

} // namespace sylvane::audio
