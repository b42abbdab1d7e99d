// A loop's join map: the level of its low, middle and high frequencies in every stretch of
// kJoinHop frames, worked out once when the loop is loaded. A bed's walk (bed_walk.h) joins one
// stretch of the loop to another with a crossfade; with the map it picks, among a few random
// places to go on from, the one whose level and spectrum come closest to what is fading out, so
// the join is not heard. It also marks the stretches that stand out (a thunder strike in rain):
// kStandsOutDb or more above the loop's median level and among its loudest kStandsOutShare. A walk
// plays those at a rate of their own each time and does not turn in the middle of them. The map
// costs 4 bytes per kJoinHop frames: 0.05 % of the samples.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace sylvane::audio {

inline constexpr std::int64_t kJoinHop = 4096; // ≈ 93 ms at the mix rate
// 9 dB rather than less: the swell of running water and of waves passes 6 dB above the median
// often enough that half of those beds' stretches played at rates of their own, a dearer read,
// while played straight round they repeat no more than the rest; a thunder strike or a crash of
// surf stands well above 9 dB.
inline constexpr double kStandsOutDb = 9.0;
inline constexpr double kStandsOutShare = 0.02;

struct JoinMap {
    // Per stretch: the level of each band in half decibels above -127 dBFS (0 for quieter).
    std::vector<std::array<std::uint8_t, 3>> stretches;
    // Per stretch: 1 where it stands out from the loop's median level.
    std::vector<std::uint8_t> standing;

    bool empty() const { return stretches.empty(); }
    // How far apart, in decibels summed over the bands, the loop sounds over `frames` frames from
    // `from` and over as many from `to` (both wrapping round the loop); 0 for an empty map.
    // Reads the map only: no allocation, fit for the audio thread.
    float distance(std::int64_t from, std::int64_t to, std::int64_t frames) const noexcept;
    // Whether any stretch met over `frames` frames from `from` (wrapping round) stands out; false
    // for an empty map. Fit for the audio thread.
    bool standsOut(std::int64_t from, std::int64_t frames) const noexcept;
};

// The map of a loop of interleaved 16-bit frames (mono or stereo; stereo is mapped by its middle).
// User-interface or loading thread; one pass over the samples.
JoinMap joinMapOf(const std::int16_t* samples, std::int64_t frames, int channels);

} // namespace sylvane::audio
