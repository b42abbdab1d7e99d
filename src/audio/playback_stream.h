// The recorder's playback: the recording, read from its file on the user-interface thread, fed
// through a ring to the audio thread, which adds it to the mix as the voice mixer's stream source
// (after the capture tap, so it is never recorded into itself).
//
// The interface thread starts and stops it by publishing a new wanted state: a generation number
// with "playing" in its lowest bit, and how many bytes it had put into the ring by then. The audio
// thread, on seeing a new one, throws away those bytes (whatever of them still waits), counts its
// played bytes from zero and acknowledges. So the ring is only ever emptied by its reader, the
// interface thread may fill it again at once, and a restart never plays a stale byte. Starting or
// stopping is heard at the next block.
//
// When the interface thread falls behind, the stream plays silence until the ring has bytes again.
#pragma once

#include "audio/byte_ring.h"
#include "audio/stream_source.h"
#include "audio/voice_mixer.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace sylvane::audio {

class RecordingFile;

class PlaybackStream final : public StreamSource {
  public:
    // About three seconds of the recording's format.
    static constexpr std::size_t kRingBytes = std::size_t{1} << 18;

    PlaybackStream();

    // --- User-interface thread. ---------------------------------------------------------------
    // Plays the file from its start; the file must stay open and unchanged until stop().
    void start(const RecordingFile& file);
    void stop();
    // Moves more of the file into the ring; call a few times a second while playing.
    void pump();
    bool playing() const { return file_ != nullptr; }
    // Every byte of the file has been played.
    bool finished() const;

    // --- Audio thread. ------------------------------------------------------------------------
    bool addInto(float* left, float* right, std::size_t frames) noexcept override;

  private:
    void want(bool play);
    bool acknowledged() const {
        return acknowledged_.load(std::memory_order_acquire) ==
               wanted_.load(std::memory_order_relaxed);
    }

    ByteRing ring_;
    // Interface thread.
    const RecordingFile* file_ = nullptr;
    std::uint64_t fed_ = 0;
    std::uint32_t generation_ = 0;
    std::vector<std::uint8_t> chunk_;
    // Shared.
    std::atomic<std::uint64_t> staleBytes_{0}; // the ring's bytes written before wanted_
    std::atomic<std::uint32_t> wanted_{0};
    std::atomic<std::uint32_t> acknowledged_{0};
    std::atomic<std::uint64_t> played_{0}; // bytes since the last acknowledged start
    // Audio thread.
    std::uint32_t seen_ = 0;
    std::array<std::uint8_t, 2 * VoiceMixer::kBlockFrames> block_{};
};

} // namespace sylvane::audio
