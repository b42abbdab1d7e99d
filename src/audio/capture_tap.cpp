// The capture tap's audio-thread half: convert, put into the ring, count what does not fit.
#include "audio/capture_tap.h"

namespace sylvane::audio {

void CaptureTap::write(const float* interleavedStereo, std::size_t frames) noexcept {
    constexpr std::size_t kChunkFrames = VoiceMixer::kBlockFrames;
    for (std::size_t done = 0; done < frames;) {
        const std::size_t count = std::min(kChunkFrames, frames - done);
        const float* source = interleavedStereo + 2 * done;
        for (std::size_t i = 0; i < 2 * count; ++i)
            converted_[i] = toUnsigned8(source[i]);
        const std::size_t fitting = std::min(count, ring_.writable() / kBytesPerFrame);
        ring_.write(converted_.data(), fitting * kBytesPerFrame);
        if (fitting < count) dropped_.fetch_add(count - fitting, std::memory_order_release);
        done += count;
    }
}

} // namespace sylvane::audio
