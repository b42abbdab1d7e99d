// The offline output's root and device, and rendering on demand.
#include "audio/offline_output.h"

#include "audio/voice_mixer.h"

#include <algorithm>

namespace sylvane::audio {

// ms * 441 counts tenths of a frame, and the division rounds towards minus infinity for negative
// moments too: 1 ms gives 441 tenths, frame 44, and -1 ms gives -441, frame -45.
std::int64_t frameAtMs(std::int64_t ms) {
    const std::int64_t tenths = ms * 441; // frames * 10
    return tenths >= 0 ? tenths / 10 : -((-tenths + 9) / 10);
}

class OfflineDevice final : public OutputDevice {
  public:
    // Attaching the mixer is what makes the output count as open; the destructor detaches it and
    // clears suspension, so the next device opens awake.
    OfflineDevice(OfflineOutput& output, VoiceMixer& mixer) : output_(output) {
        output_.mixer_ = &mixer;
        ++output_.openCount_;
    }
    ~OfflineDevice() override {
        output_.mixer_ = nullptr;
        output_.suspended_ = false;
    }
    // Nothing ever happens to an offline device; the poll is only counted.
    void pollEvents() override { ++output_.pollCount_; }
    // Repeated requests change nothing; suspending restarts the count of frames that renderFrames
    // lets pass in silence, and waking hands that count to the mixer.
    void setSuspended(bool suspended) override {
        if (suspended == output_.suspended_) return;
        output_.suspended_ = suspended;
        if (suspended) {
            ++output_.suspensionCount_;
            output_.framesSlept_ = 0;
        } else {
            output_.mixer_->skipFrames(output_.framesSlept_);
        }
    }

  private:
    OfflineOutput& output_;
};

class OfflineSystem final : public AudioSystem {
  public:
    explicit OfflineSystem(OfflineOutput& output) : output_(output) {}

    std::vector<DeviceDescription> devices() override {
        std::vector<DeviceDescription> list;
        for (const std::string& description : output_.descriptions_)
            list.push_back({description, list.empty() ? std::string() : description});
        return list;
    }

    OpenedDevice open(const DeviceDescription& device, VoiceMixer& mixer) override {
        if (!output_.refusal_.empty())
            return {nullptr, "cannot open \"" + device.description + "\": " + output_.refusal_};
        return {std::make_unique<OfflineDevice>(output_, mixer), {}};
    }

  private:
    OfflineOutput& output_;
};

OfflineOutput::OfflineOutput(std::vector<std::string> deviceDescriptions)
    : descriptions_(std::move(deviceDescriptions)) {}

AudioSystemFactory OfflineOutput::factory() {
    return [this] { return std::make_unique<OfflineSystem>(*this); };
}

// Subtracting absolute frame positions keeps fractions from being lost: 9 to 10 ms gives 441 - 396
// = 45 frames. An empty or backward span renders nothing.
void OfflineOutput::renderTime(std::int64_t fromMs, std::int64_t toMs) {
    if (toMs > fromMs) renderFrames(static_cast<std::size_t>(frameAtMs(toMs) - frameAtMs(fromMs)));
}

void OfflineOutput::renderFrames(std::size_t frames) {
    if (suspended_) framesSlept_ += static_cast<std::int64_t>(frames);
    // A null mixer, because no device is open or it is suspended, leaves the kept stretch zeroed
    // and skips the block loop below.
    VoiceMixer* const rendering = suspended_ ? nullptr : mixer_;
    if (keep_) {
        const std::size_t start = rendered_.size();
        rendered_.resize(start + 2 * frames); // silence while no device is open or it sleeps
        if (rendering) rendering->render(std::span<float>(rendered_.data() + start, 2 * frames));
        return;
    }
    // Thrown away block by block, so a long stretch of time needs no more than one block.
    scratch_.resize(2 * VoiceMixer::kBlockFrames);
    for (std::size_t done = 0; rendering && done < frames;) {
        const std::size_t count = std::min(VoiceMixer::kBlockFrames, frames - done);
        rendering->render(std::span<float>(scratch_.data(), 2 * count));
        done += count;
    }
}

} // namespace sylvane::audio
