// The offline output: a stand-in sound card for tests and offline runs. It lists the devices it is
// given, opens any of them (or refuses, when told to), and renders the mixer only when asked,
// typically as virtual time passes: 44.1 frames per millisecond, counted from time zero so no
// fraction of a frame is ever lost. What it renders can be kept for inspection, and it counts how
// often the open device is polled for events. Suspended, it renders silence without asking the
// mixer, and on waking tells the mixer how many frames passed meanwhile, as the sound card does.
#pragma once

#include "audio/output_device.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sylvane::audio {

class OfflineOutput {
  public:
    explicit OfflineOutput(std::vector<std::string> deviceDescriptions = {"Offline output"});
    OfflineOutput(const OfflineOutput&) = delete;
    OfflineOutput& operator=(const OfflineOutput&) = delete;

    // Roots that list this output's devices and open into it. The OfflineOutput must outlive
    // every root and device they make.
    AudioSystemFactory factory();

    // From now on, opening fails with this reason (empty: opening succeeds again).
    void refuseOpening(std::string reason) { refusal_ = std::move(reason); }
    bool isOpen() const { return mixer_ != nullptr; }
    int openCount() const { return openCount_; }
    // How often an open device of this output has been polled (Engine::pollEvents).
    int pollCount() const { return pollCount_; }
    // Whether the open device is suspended now, and how often an open device of this output has
    // been suspended since construction.
    bool suspended() const { return suspended_; }
    int suspensionCount() const { return suspensionCount_; }

    // Renders the frames that fall between two moments in milliseconds (to >= from), as a hook on
    // the virtual time's passing. With no device open the time passes in silence.
    void renderTime(std::int64_t fromMs, std::int64_t toMs);
    void renderFrames(std::size_t frames);

    // Keeping what is rendered (off at first, so hours of virtual time cost no memory).
    void keepRendered(bool keep) { keep_ = keep; }
    // Interleaved stereo, full scale ±1.0, everything rendered while keeping was on.
    const std::vector<float>& rendered() const { return rendered_; }
    void clearRendered() { rendered_.clear(); }

  private:
    friend class OfflineSystem;
    friend class OfflineDevice;

    std::vector<std::string> descriptions_;
    std::string refusal_;
    VoiceMixer* mixer_ = nullptr;
    int openCount_ = 0;
    int pollCount_ = 0;
    bool suspended_ = false;
    int suspensionCount_ = 0;
    std::int64_t framesSlept_ = 0;
    bool keep_ = false;
    std::vector<float> rendered_;
    std::vector<float> scratch_;
};

// The frame at which a moment in milliseconds falls at the mix rate: floor(ms * 44.1).
std::int64_t frameAtMs(std::int64_t ms);

} // namespace sylvane::audio
