// The generator's random numbers: PCG32 (O'Neill's permuted congruential generator, XSH-RR output)
// written out here so that the kit is the same on every machine and library version. Every sound
// and picture draws from its own generator seeded from its name, so adding a sound never changes
// another one. Distributions are computed here too; no std:: distribution is used.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

namespace soundkit {

class Random {
  public:
    explicit Random(std::uint64_t seed, std::uint64_t stream = 54) {
        increment_ = (stream << 1u) | 1u;
        next();
        state_ += seed;
        next();
    }

    // A generator whose seed is taken from a name (FNV-1a), so each file has its own sequence.
    static Random forName(std::string_view name, std::uint64_t salt = 0) {
        std::uint64_t hash = 1469598103934665603ull;
        for (char c : name) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
        return Random(hash ^ (salt * 0x9E3779B97F4A7C15ull), salt + 7);
    }

    // A new generator derived from this one, for a sub-part drawn in a loop of its own.
    Random fork() { return Random((std::uint64_t(next()) << 32) | next(), next()); }

    std::uint32_t next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ull + increment_;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

    // Uniform in [0, 1).
    double uniform() { return next() * (1.0 / 4294967296.0); }
    double range(double low, double high) { return low + (high - low) * uniform(); }
    // A whole number from low to high inclusive.
    int integer(int low, int high) { return low + static_cast<int>(uniform() * (high - low + 1)); }
    bool chance(double probability) { return uniform() < probability; }
    // Spread evenly on a log scale, for radii, frequencies and other ratio-like quantities.
    double logUniform(double low, double high) {
        return low * std::exp(std::log(high / low) * uniform());
    }
    // Standard normal by Box-Muller.
    double gauss() {
        const double u1 = 1.0 - uniform();
        const double u2 = uniform();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    }
    // Gaps of a Poisson process with the given mean.
    double exponential(double mean) { return -mean * std::log(1.0 - uniform()); }
    // x * (1 +- fraction), for jitter.
    double jitter(double x, double fraction) {
        return x * (1.0 + fraction * (2.0 * uniform() - 1.0));
    }

  private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

} // namespace soundkit
