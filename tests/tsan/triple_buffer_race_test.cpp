// The triple buffer between two threads: one writes numbered values as fast as it can while the
// other takes the latest. Every value taken must be whole (all its fields from one write), newer
// than the one taken before, and the last take after the writer ends must give its last value.
// ThreadSanitizer reports any data race on the slots.
#include "audio/triple_buffer.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <gtest/gtest.h>
#include <thread>

namespace sylvane::audio {
namespace {

// Each field tells the write it came from, differently, so a mixed value shows.
struct Numbered {
    std::array<std::uint64_t, 8> fields{};
    static Numbered of(std::uint64_t n) {
        Numbered value;
        for (std::size_t i = 0; i < value.fields.size(); ++i)
            value.fields[i] = n * (i + 1) + i;
        return value;
    }
    bool whole() const { return *this == of(fields[0]); }
    bool operator==(const Numbered&) const = default;
};

TEST(TripleBufferThreads, TheReaderTakesWholeValuesNewestLast) {
    constexpr std::uint64_t kWrites = 300000;
    TripleBuffer<Numbered> buffer;
    std::atomic<bool> started{false};
    std::atomic<bool> done{false};

    std::uint64_t newest = 0;
    bool allWhole = true;
    bool alwaysNewer = true;
    std::thread reader([&] {
        auto take = [&] {
            if (const Numbered* value = buffer.takeLatest()) {
                allWhole = allWhole && value->whole();
                alwaysNewer = alwaysNewer && value->fields[0] > newest;
                newest = value->fields[0];
            }
        };
        started.store(true, std::memory_order_release);
        while (!done.load(std::memory_order_acquire))
            take();
        take();
    });

    while (!started.load(std::memory_order_acquire))
        std::this_thread::yield();
    for (std::uint64_t n = 1; n <= kWrites; ++n)
        buffer.write(Numbered::of(n));
    done.store(true, std::memory_order_release);
    reader.join();

    EXPECT_TRUE(allWhole);
    EXPECT_TRUE(alwaysNewer);
    EXPECT_EQ(newest, kWrites);
    EXPECT_EQ(buffer.takeLatest(), nullptr) << "nothing new after the last take";
}

} // namespace
} // namespace sylvane::audio
