// Working out a loop's join map, and comparing two places of it.
#include "audio/join_map.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sylvane::audio {

namespace {

// The bands are split by two one-pole low-passes: below about 400 Hz, 400 Hz to 3 kHz, above.
constexpr double kLowSplit = 0.0554;  // 1 - exp(-2 pi 400 / 44100)
constexpr double kHighSplit = 0.3478; // 1 - exp(-2 pi 3000 / 44100)
constexpr double kFloorDb = -127.0;

std::uint8_t halfDecibels(double meanSquare) {
    const double db = 10.0 * std::log10(meanSquare / (32768.0 * 32768.0) + 1e-13);
    return static_cast<std::uint8_t>(std::clamp(std::lround(2.0 * (db - kFloorDb)), 0L, 255L));
}

} // namespace

JoinMap joinMapOf(const std::int16_t* samples, std::int64_t frames, int channels) {
    JoinMap map;
    if (frames < kJoinHop || channels < 1) return map;
    const auto at = [&](std::int64_t t) {
        const std::int16_t* frame = samples + t * channels;
        return channels == 2 ? 0.5 * (double(frame[0]) + double(frame[1])) : double(frame[0]);
    };
    double low = 0.0;
    double belowHigh = 0.0;
    // The filters settle over the loop's last stretch first: the loop goes on from there.
    for (std::int64_t t = frames - kJoinHop; t < frames; ++t) {
        low += kLowSplit * (at(t) - low);
        belowHigh += kHighSplit * (at(t) - belowHigh);
    }
    const std::int64_t count = frames / kJoinHop;
    map.stretches.resize(static_cast<std::size_t>(count));
    std::vector<double> levels(static_cast<std::size_t>(count));
    for (std::int64_t s = 0; s < count; ++s) {
        double sums[3] = {0.0, 0.0, 0.0};
        for (std::int64_t t = s * kJoinHop; t < (s + 1) * kJoinHop; ++t) {
            const double x = at(t);
            low += kLowSplit * (x - low);
            belowHigh += kHighSplit * (x - belowHigh);
            const double bands[3] = {low, belowHigh - low, x - belowHigh};
            for (int b = 0; b < 3; ++b)
                sums[b] += bands[b] * bands[b];
        }
        for (int b = 0; b < 3; ++b)
            map.stretches[s][b] = halfDecibels(sums[b] / kJoinHop);
        levels[s] = 10.0 * std::log10((sums[0] + sums[1] + sums[2]) / kJoinHop + 1e-3);
    }
    // Standing out takes both: loud against the loop's median, and rare in it (the crest of every
    // wave stands out from the lull between waves, but waves come too often to be told apart).
    std::vector<double> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    const auto loudest = static_cast<std::size_t>(double(count) * (1.0 - kStandsOutShare));
    const double bound = std::max(sorted[count / 2] + kStandsOutDb,
                                  sorted[std::min<std::size_t>(loudest, count - 1)]);
    map.standing.resize(static_cast<std::size_t>(count));
    for (std::int64_t s = 0; s < count; ++s)
        map.standing[s] = levels[s] >= bound ? 1 : 0;
    return map;
}

float JoinMap::distance(std::int64_t from, std::int64_t to, std::int64_t frames) const noexcept {
    if (stretches.empty()) return 0.0f;
    const auto count = static_cast<std::int64_t>(stretches.size());
    const std::int64_t hops = std::max<std::int64_t>(1, (frames + kJoinHop - 1) / kJoinHop);
    int sums[3] = {0, 0, 0};
    for (std::int64_t h = 0; h < hops; ++h) {
        const auto& a = stretches[static_cast<std::size_t>((from / kJoinHop + h) % count)];
        const auto& b = stretches[static_cast<std::size_t>((to / kJoinHop + h) % count)];
        for (int band = 0; band < 3; ++band)
            sums[band] += int(a[band]) - int(b[band]);
    }
    // Half decibels, summed over the stretches: the mean difference per band, added up.
    return float(std::abs(sums[0]) + std::abs(sums[1]) + std::abs(sums[2])) / (2.0f * float(hops));
}

bool JoinMap::standsOut(std::int64_t from, std::int64_t frames) const noexcept {
    if (standing.empty()) return false;
    const auto count = static_cast<std::int64_t>(standing.size());
    const std::int64_t first = from / kJoinHop;
    const std::int64_t last = (from + std::max<std::int64_t>(frames, 1) - 1) / kJoinHop;
    for (std::int64_t h = first; h <= last; ++h) {
        if (standing[static_cast<std::size_t>(h % count)] != 0) return true;
    }
    return false;
}

} // namespace sylvane::audio
