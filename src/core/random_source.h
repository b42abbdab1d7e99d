// The console's one random source: uniform numbers 0 <= r < 1, starting from the same state on
// every run, so a run can be replayed. The generator is PCG32 (O'Neill, XSH RR 64/32) with a fixed
// seed, written out here so its sequence never depends on a library version.
#pragma once

#include <cstdint>

namespace sylvane {

class RandomSource {
  public:
    static constexpr std::uint64_t kStartState = 0x853c49e6748fea9bULL;
    static constexpr std::uint64_t kIncrement = 0xda3e39cb94b95bdbULL;

    RandomSource() = default;
    explicit RandomSource(std::uint64_t seed);

    // The next number r, 0 <= r < 1, with 32 random bits.
    double next();
    // How many numbers have been drawn since the start.
    std::uint64_t drawCount() const { return draws_; }

  private:
    std::uint32_t nextBits();

    std::uint64_t state_ = kStartState;
    std::uint64_t draws_ = 0;
};

// The largest integer not above x.
int intOf(double x);

} // namespace sylvane
