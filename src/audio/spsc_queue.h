// A bounded queue between exactly one producer thread and one consumer thread, without locks and
// without allocation after construction: the storage is part of the object. The voice mixer takes
// its commands from the user-interface thread through it.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>

namespace sylvane::audio {

template <typename T, std::size_t Capacity>
class SpscQueue {
    static_assert(Capacity >= 2 && (Capacity & (Capacity - 1)) == 0, "a power of two");

  public:
    // Producer thread only. False, and nothing is queued, when the queue is full.
    bool push(const T& item) {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        if (tail - headCache_ == Capacity) {
            headCache_ = head_.load(std::memory_order_acquire);
            if (tail - headCache_ == Capacity) return false;
        }
        slots_[tail & (Capacity - 1)] = item;
        tail_.store(tail + 1, std::memory_order_release);
        return true;
    }

    // Consumer thread only. The oldest item, or nothing when the queue is empty.
    std::optional<T> pop() {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head == tailCache_) {
            tailCache_ = tail_.load(std::memory_order_acquire);
            if (head == tailCache_) return std::nullopt;
        }
        T item = slots_[head & (Capacity - 1)];
        head_.store(head + 1, std::memory_order_release);
        return item;
    }

  private:
    // Each index on its own cache line, next to the copy of the other index that its thread
    // keeps, so the two threads do not share a line they write.
    alignas(64) std::atomic<std::size_t> head_{0};
    std::size_t tailCache_ = 0;
    alignas(64) std::atomic<std::size_t> tail_{0};
    std::size_t headCache_ = 0;
    alignas(64) std::array<T, Capacity> slots_{};
};

} // namespace sylvane::audio
