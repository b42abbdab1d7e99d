// The latest value of something one thread writes and another thread reads, handed over whole:
// the reader always gets a value exactly as the writer wrote it, never half of one write and half
// of another, and neither thread ever waits for the other. Writes the reader has not taken yet
// are simply replaced by newer ones - only the latest counts. The voice mixer keeps one per voice
// for the state the user-interface thread wants that voice in.
//
// Three slots: the writer fills the one it owns, then swaps it with the shared middle slot in one
// atomic exchange that also marks the middle as fresh; the reader, when the middle is fresh, swaps
// it with the slot it owns. Each slot belongs to one thread at a time and changes owner only
// through that exchange (release by the thread handing it over, acquire by the one taking it), so
// the slots themselves are plain memory. No lock, no allocation, a fixed number of steps.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace sylvane::audio {

template <typename T>
class TripleBuffer {
  public:
    // Writer thread only: publishes value as the latest.
    void write(const T& value) {
        slots_[writerSlot_] = value;
        writerSlot_ = middle_.exchange(writerSlot_ | kFresh, std::memory_order_acq_rel) & kSlotMask;
    }

    // Reader thread only: the latest value if one was written since the last call, else null.
    // The value stays valid and unchanged until the reader's next call.
    const T* takeLatest() {
        if ((middle_.load(std::memory_order_relaxed) & kFresh) == 0) return nullptr;
        readerSlot_ = middle_.exchange(readerSlot_, std::memory_order_acq_rel) & kSlotMask;
        return &slots_[readerSlot_];
    }

  private:
    static constexpr std::uint8_t kSlotMask = 0x3;
    static constexpr std::uint8_t kFresh = 0x4;

    std::array<T, 3> slots_{};
    std::uint8_t writerSlot_ = 0;
    std::atomic<std::uint8_t> middle_{1};
    std::uint8_t readerSlot_ = 2;
};

} // namespace sylvane::audio
