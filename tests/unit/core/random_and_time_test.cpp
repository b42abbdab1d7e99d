// The random source, Int(x) and the time text.
#include "core/random_source.h"
#include "core/time_text.h"

#include <array>
#include <gtest/gtest.h>

namespace sylvane {
namespace {

TEST(RandomSource, StartsFromTheSameStateOnEveryRun) {
    RandomSource first;
    RandomSource second;
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(first.next(), second.next());
    EXPECT_EQ(first.drawCount(), 1000u);
}

TEST(RandomSource, IsUniformOnZeroToOne) {
    // A fixed start state makes this deterministic; the bounds are wide enough for any good
    // generator.
    RandomSource random;
    constexpr int kDraws = 200'000;
    std::array<int, 20> buckets{};
    for (int i = 0; i < kDraws; ++i) {
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        ++buckets[static_cast<size_t>(intOf(r * 20))];
    }
    for (int count : buckets)
        EXPECT_NEAR(count, kDraws / 20, 400); // about 4.5 standard deviations
}

TEST(RandomSource, GivesTheSameSequenceForTheSameSeed) {
    RandomSource a(42), b(42), c(43);
    EXPECT_EQ(a.next(), b.next());
    EXPECT_NE(a.next(), c.next());
}

TEST(IntOf, IsTheLargestIntegerNotAbove) {
    EXPECT_EQ(intOf(0.999 * 25), 24);
    EXPECT_EQ(intOf(3.0), 3);
    EXPECT_EQ(intOf(-0.5), -1);
    EXPECT_EQ(intOf(0.9999 * 5000) - 3000, 1999);
}

TEST(TimeText, IsEightCharactersWithTwentyFourHourHours) {
    EXPECT_EQ(timeText({0, 0, 0}), "00:00:00");
    EXPECT_EQ(timeText({7, 30, 5}), "07:30:05");
    EXPECT_EQ(timeText({23, 59, 59}), "23:59:59");
}

} // namespace
} // namespace sylvane
