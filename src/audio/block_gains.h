// The gains an output stage (the output fade, the output level) plans for one block of frames and
// then scales the interleaved stereo block by, as often as the block is rewritten: the block as it
// is, silence, one gain for every frame, or a gain per frame along a slope.
//
// Audio thread only; no lock, no allocation.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace sylvane::audio {

class BlockGains {
  public:
    static constexpr std::size_t kMaxFrames = 1024;

    void planUnity() noexcept { plan_ = Plan::Unity; }
    void planSilence() noexcept { plan_ = Plan::Silent; }
    void planSteady(float gain) noexcept {
        plan_ = Plan::Steady;
        steady_ = gain;
    }
    // A gain per frame: the planner writes the block's gains, at most kMaxFrames, here.
    float* planVarying() noexcept {
        plan_ = Plan::Varying;
        return gains_.data();
    }
    bool silent() const noexcept { return plan_ == Plan::Silent; }

    void applyTo(float* interleavedStereo, std::size_t frames) const noexcept {
        frames = std::min(frames, kMaxFrames);
        switch (plan_) {
        case Plan::Unity:
            return;
        case Plan::Silent:
            std::fill_n(interleavedStereo, 2 * frames, 0.0f);
            return;
        case Plan::Steady:
            for (std::size_t i = 0; i < 2 * frames; ++i)
                interleavedStereo[i] *= steady_;
            return;
        case Plan::Varying:
            for (std::size_t i = 0; i < frames; ++i) {
                interleavedStereo[2 * i] *= gains_[i];
                interleavedStereo[2 * i + 1] *= gains_[i];
            }
            return;
        }
    }

  private:
    enum class Plan { Unity, Silent, Steady, Varying };

    Plan plan_ = Plan::Unity;
    float steady_ = 1.0f;
    std::array<float, kMaxFrames> gains_{};
};

} // namespace sylvane::audio
