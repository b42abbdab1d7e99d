// A ring of bytes between exactly two threads: one writes, the other reads, and neither ever
// waits for the other. The recorder uses two: the audio thread writes the mix it renders and the
// user-interface thread reads it into the recording file; for playback the user-interface thread
// writes the recording and the audio thread reads it into the mix.
//
// The storage is allocated once, at construction, with a power-of-two size. The writer owns the
// write count and the reader the read count; each publishes its own with release and reads the
// other's with acquire, so the bytes between them belong to one thread at a time. The counts only
// grow (64 bits do not wrap in any lifetime), and a position in the storage is a count masked by
// the size. No lock, no allocation after construction, a fixed number of steps per call.
#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace sylvane::audio {

class ByteRing {
  public:
    // capacity is rounded up to a power of two.
    explicit ByteRing(std::size_t capacity)
        : size_(std::bit_ceil(std::max<std::size_t>(capacity, 2))),
          storage_(std::make_unique<std::uint8_t[]>(size_)) {}
    ByteRing(const ByteRing&) = delete;
    ByteRing& operator=(const ByteRing&) = delete;

    std::size_t capacity() const { return size_; }

    // Writer thread only: room for this many bytes now (the reader may make more at any time).
    std::size_t writable() const {
        return size_ - static_cast<std::size_t>(written_.load(std::memory_order_relaxed) -
                                                read_.load(std::memory_order_acquire));
    }
    // Writer thread only: appends up to count bytes, as many as there is room for; returns them.
    std::size_t write(const std::uint8_t* bytes, std::size_t count) noexcept {
        const std::uint64_t written = written_.load(std::memory_order_relaxed);
        count = std::min(count, writable());
        toRing(bytes, count, written);
        written_.store(written + count, std::memory_order_release);
        return count;
    }

    // Reader thread only: bytes waiting now (the writer may add more at any time).
    std::size_t readable() const {
        return static_cast<std::size_t>(written_.load(std::memory_order_acquire) -
                                        read_.load(std::memory_order_relaxed));
    }
    // Reader thread only: takes up to count bytes, as many as wait; returns them.
    std::size_t read(std::uint8_t* bytes, std::size_t count) noexcept {
        const std::uint64_t read = read_.load(std::memory_order_relaxed);
        count = std::min(count, readable());
        fromRing(bytes, count, read);
        read_.store(read + count, std::memory_order_release);
        return count;
    }
    // Writer thread only: how many bytes it has written since construction.
    std::uint64_t writtenCount() const { return written_.load(std::memory_order_relaxed); }

    // Reader thread only: throws away everything that waits now.
    void discardAll() noexcept {
        read_.store(written_.load(std::memory_order_acquire), std::memory_order_release);
    }
    // Reader thread only: throws away what waits of the first count bytes ever written (count
    // as the writer's writtenCount() gave it).
    void discardUpTo(std::uint64_t count) noexcept {
        if (count > read_.load(std::memory_order_relaxed))
            read_.store(count, std::memory_order_release);
    }

  private:
    // Where a count falls in the storage, and how much of count bytes fit before its end; the
    // rest continues at the storage's start.
    std::size_t slot(std::uint64_t position) const {
        return static_cast<std::size_t>(position) & (size_ - 1);
    }
    void toRing(const std::uint8_t* bytes, std::size_t count, std::uint64_t position) noexcept {
        const std::size_t start = slot(position);
        const std::size_t first = std::min(count, size_ - start);
        std::memcpy(storage_.get() + start, bytes, first);
        std::memcpy(storage_.get(), bytes + first, count - first);
    }
    void fromRing(std::uint8_t* bytes, std::size_t count, std::uint64_t position) const noexcept {
        const std::size_t start = slot(position);
        const std::size_t first = std::min(count, size_ - start);
        std::memcpy(bytes, storage_.get() + start, first);
        std::memcpy(bytes + first, storage_.get(), count - first);
    }

    const std::size_t size_;
    std::unique_ptr<std::uint8_t[]> storage_;
    alignas(64) std::atomic<std::uint64_t> written_{0};
    alignas(64) std::atomic<std::uint64_t> read_{0};
};

} // namespace sylvane::audio
