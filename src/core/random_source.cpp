/*
 * Advances a 64-bit congruential state on each draw and derives 32 output bits from the old state;
 * next scales those bits into [0, 1) and counts the draws.
 */
#include "core/random_source.h"

#include <cmath>

namespace sylvane {

RandomSource::RandomSource(std::uint64_t seed) {
    state_ = 0;
    nextBits();
    state_ += seed;
    nextBits();
    draws_ = 0;
}

std::uint32_t RandomSource::nextBits() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rotation) | (xorshifted << ((-rotation) & 31u));
}

double RandomSource::next() {
    ++draws_;
    // Dividing by 2^32 keeps the result below 1: the largest bits, 4294967295, give about
    // 0.99999999977.
    return nextBits() * (1.0 / 4294967296.0);
}

int intOf(double x) {
    return static_cast<int>(std::floor(x));
}

} // namespace sylvane
