// The byte ring between two threads, on one thread: order across the wrap, a full ring taking
// only what fits, and the reader's two ways of throwing bytes away.
#include "audio/byte_ring.h"

#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace sylvane::audio {
namespace {

TEST(ByteRing, BytesComeOutInOrderAcrossTheWrapAndAFullRingTakesWhatFits) {
    ByteRing ring(6); // rounded up to 8
    ASSERT_EQ(ring.capacity(), 8u);
    std::vector<std::uint8_t> in(20);
    std::iota(in.begin(), in.end(), 1);
    std::vector<std::uint8_t> out(20);

    EXPECT_EQ(ring.write(in.data(), 5), 5u);
    EXPECT_EQ(ring.read(out.data(), 3), 3u);
    EXPECT_EQ(ring.write(in.data() + 5, 10), 6u) << "room for 6 of the 10";
    EXPECT_EQ(ring.writable(), 0u);
    EXPECT_EQ(ring.read(out.data() + 3, 20), 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.begin() + 11),
              std::vector<std::uint8_t>(in.begin(), in.begin() + 11));
    EXPECT_EQ(ring.readable(), 0u);
}

TEST(ByteRing, TheReaderDiscardsAllOrWhatWasWrittenBeforeAMark) {
    ByteRing ring(16);
    const std::uint8_t bytes[] = {1, 2, 3, 4, 5, 6};
    ring.write(bytes, 3);
    const std::uint64_t mark = ring.writtenCount();
    ring.write(bytes + 3, 3);
    ring.discardUpTo(mark);
    std::uint8_t out[6] = {};
    ASSERT_EQ(ring.read(out, 6), 3u);
    EXPECT_EQ(out[0], 4);
    ring.discardUpTo(mark); // a mark already passed changes nothing
    ring.write(bytes, 4);
    EXPECT_EQ(ring.readable(), 4u);
    ring.discardAll();
    EXPECT_EQ(ring.readable(), 0u);
    EXPECT_EQ(ring.writable(), 16u);
}

} // namespace
} // namespace sylvane::audio
