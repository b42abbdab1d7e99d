// The recorder's playback: the interface thread's feeding and the audio thread's mixing.
#include "audio/playback_stream.h"

#include "audio/recording_file.h"

#include <algorithm>

namespace sylvane::audio {

PlaybackStream::PlaybackStream() : ring_(kRingBytes), chunk_(std::size_t{1} << 16) {}

// The stale count is stored before wanted_ is released, so an audio thread that acquires the new
// wanted value also sees the count that goes with it. For example, generation 3 with play gives
// wanted 7, and the stop after it gives 8.
void PlaybackStream::want(bool play) {
    ++generation_;
    staleBytes_.store(ring_.writtenCount(), std::memory_order_relaxed);
    wanted_.store((generation_ << 1) | (play ? 1u : 0u), std::memory_order_release);
}

void PlaybackStream::start(const RecordingFile& file) {
    file_ = &file;
    fed_ = 0;
    // want() comes before pump(). That way the new file's bytes are written after the stale count
    // is taken and survive the audio thread's discard; pumping first would count them as stale.
    want(true);
    pump();
}

void PlaybackStream::stop() {
    if (!file_) return;
    file_ = nullptr;
    want(false);
}

void PlaybackStream::pump() {
    if (!file_) return;
    // Stops at a full ring or a read of nothing; the next call carries on from fed_.
    while (fed_ < file_->bytes()) {
        const std::size_t room = std::min(ring_.writable(), chunk_.size());
        if (room == 0) return;
        const std::size_t got = file_->readAt(fed_, chunk_.data(), room);
        if (got == 0) return;
        ring_.write(chunk_.data(), got);
        fed_ += got;
    }
}

bool PlaybackStream::finished() const {
    // Without the acknowledgement, played_ could still hold the previous start's count, since it
    // is only reset when the audio thread takes up the new wanted state.
    return file_ && acknowledged() && fed_ == file_->bytes() &&
           played_.load(std::memory_order_acquire) == fed_;
}

bool PlaybackStream::addInto(float* left, float* right, std::size_t frames) noexcept {
    const std::uint32_t wanted = wanted_.load(std::memory_order_acquire);
    // Discard, reset and only then acknowledge, so an acknowledged state always comes with played_
    // counting from zero.
    if (wanted != seen_) {
        ring_.discardUpTo(staleBytes_.load(std::memory_order_relaxed));
        seen_ = wanted;
        played_.store(0, std::memory_order_relaxed);
        acknowledged_.store(wanted, std::memory_order_release);
    }
    if ((wanted & 1u) == 0) return false;

    constexpr float kScale = 1.0f / 128.0f;
    std::uint64_t played = played_.load(std::memory_order_relaxed);
    bool added = false;
    for (std::size_t done = 0; done < frames;) {
        // block_ holds one byte per channel, so at most kBlockFrames frames are copied out per
        // pass.
        const std::size_t want = std::min(frames - done, block_.size() / 2);
        const std::size_t got = ring_.read(block_.data(), 2 * want) / 2;
        if (got == 0) break; // the rest of the block is silence
        for (std::size_t i = 0; i < got; ++i) {
            // Unsigned 8-bit samples centred on 128: byte 0 gives -1.0, 128 gives 0, and 255 gives
            // 127/128.
            left[done + i] += (static_cast<float>(block_[2 * i]) - 128.0f) * kScale;
            right[done + i] += (static_cast<float>(block_[2 * i + 1]) - 128.0f) * kScale;
        }
        played += 2 * got;
        done += got;
        added = true;
    }
    // Pairs with the acquire in finished(), which compares this count with fed_.
    played_.store(played, std::memory_order_release);
    return added;
}

} // namespace sylvane::audio
