// The random source of a bed's walk (bed_walk.h): SplitMix64, a counter passed through a mixing
// function. It lives inside the voice, so the audio thread draws from it without a lock or an
// allocation, and each voice has its own sequence from its own seed.
#pragma once

#include <cstdint>

namespace sylvane::audio {

class WalkRandom {
  public:
    explicit WalkRandom(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t next() noexcept {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A whole number from 0 to count - 1 (count > 0); the bias of the remainder is below one part
    // in 2^40 for any count a buffer's length can be.
    std::int64_t below(std::int64_t count) noexcept {
        return static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(count));
    }

  private:
    std::uint64_t state_;
};

} // namespace sylvane::audio
