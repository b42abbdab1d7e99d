// Finding the gap: running sums of level and slope energy over the loop (read circularly) give
// each candidate's gap and sides in constant time; candidates lie every 10 ms.
#include "loop_start.h"

#include <algorithm>
#include <cmath>

namespace soundkit {
namespace {

// Prefix sums over two turns of the loop, so any stretch can be summed without wrapping.
struct Energy {
    std::vector<double> level, slope;
    Energy(const Samples& x) : level(2 * x.size() + 1, 0.0), slope(2 * x.size() + 1, 0.0) {
        const std::size_t n = x.size();
        for (std::size_t i = 0; i < 2 * n; ++i) {
            const double v = x[i % n], d = v - x[(i + n - 1) % n];
            level[i + 1] = level[i] + v * v;
            slope[i + 1] = slope[i] + d * d;
        }
    }
    // Sums over [from, to) with from and to in [0, 2n].
    static double over(const std::vector<double>& sums, std::size_t from, std::size_t to) {
        return sums[to] - sums[from] + 1e-12;
    }
};

} // namespace

void startInGap(Samples& x, double gapSeconds, double sideSeconds) {
    const std::size_t n = x.size(), gap = frames(gapSeconds), side = frames(sideSeconds);
    if (n < 2 * (side + gap)) return;
    const Energy energy(x);
    struct Candidate {
        std::size_t at;
        double gap, mismatch;
    };
    std::vector<Candidate> candidates;
    for (std::size_t at = side + gap; at < n + side + gap; at += frames(0.01)) {
        const auto sides = [&](const std::vector<double>& sums) {
            return std::fabs(
                std::log(Energy::over(sums, at - side, at) / Energy::over(sums, at, at + side)));
        };
        candidates.push_back({at % n, Energy::over(energy.slope, at - gap / 2, at + gap / 2),
                              sides(energy.level) + sides(energy.slope)});
    }
    std::vector<double> gaps;
    for (const auto& c : candidates)
        gaps.push_back(c.gap);
    std::nth_element(gaps.begin(), gaps.begin() + std::ptrdiff_t(gaps.size() / 4), gaps.end());
    const double quietEnough = gaps[gaps.size() / 4];
    const Candidate* best = nullptr;
    for (const auto& c : candidates)
        if (c.gap <= quietEnough && (!best || c.mismatch < best->mismatch)) best = &c;
    const auto upward = [&](std::size_t i) { return x[(i + n - 1) % n] < 0 && x[i] >= 0; };
    std::size_t start = best->at;
    for (std::size_t d = 0; d < gap / 2; ++d) {
        if (upward((best->at + d) % n)) {
            start = (best->at + d) % n;
            break;
        }
        if (upward((best->at + n - d) % n)) {
            start = (best->at + n - d) % n;
            break;
        }
    }
    std::rotate(x.begin(), x.begin() + std::ptrdiff_t(start), x.end());
}

} // namespace soundkit
