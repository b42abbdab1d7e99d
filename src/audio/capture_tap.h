// The recorder's end of the voice mixer's capture tap. On the audio thread it turns each rendered
// block into the recording's format - unsigned 8-bit, two channels, at the mix rate - and puts it
// into a ring; the user-interface thread takes the bytes out and decides what they are for (the
// recording, or nothing). While the recorder's device is open every block goes in, so the moment a
// take starts or ends is simply where the interface thread drains the ring.
//
// When the interface thread falls so far behind that the ring is full, the audio thread drops the
// frames that do not fit and counts them, so the reader can put silence of the same length in their
// place and the recording keeps its time.
#pragma once

#include "audio/byte_ring.h"
#include "audio/capture_sink.h"
#include "audio/voice_mixer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>

namespace sylvane::audio {

// One sample, full scale ±1.0, as unsigned 8-bit: 128 is silence, x × 128 rounded to the nearest
// step and kept within 0..255.
inline std::uint8_t toUnsigned8(float sample) {
    const long step = std::lrint(sample * 128.0f) + 128;
    return static_cast<std::uint8_t>(std::clamp(step, 0L, 255L));
}

class CaptureTap final : public CaptureSink {
  public:
    static constexpr int kBytesPerFrame = 2; // 8 bits, two channels
    // About six seconds of the recording's format: the interface thread drains it several times
    // a second.
    static constexpr std::size_t kRingBytes = std::size_t{1} << 19;

    CaptureTap() : ring_(kRingBytes) {}

    // Audio thread.
    void write(const float* interleavedStereo, std::size_t frames) noexcept override;

    // User-interface thread: takes up to maxBytes (whole frames) of what waits; returns them.
    std::size_t take(std::uint8_t* bytes, std::size_t maxBytes) noexcept {
        return ring_.read(bytes, maxBytes - maxBytes % kBytesPerFrame);
    }
    void discardAll() noexcept { ring_.discardAll(); }
    // Frames dropped on a full ring since construction.
    std::uint64_t droppedFrames() const { return dropped_.load(std::memory_order_acquire); }

  private:
    ByteRing ring_;
    std::atomic<std::uint64_t> dropped_{0};
    std::array<std::uint8_t, kBytesPerFrame * VoiceMixer::kBlockFrames>
        converted_{}; // audio thread
};

} // namespace sylvane::audio
