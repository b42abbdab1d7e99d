// The export's ceiling: its true peak (the peak between the samples, as a player's converter
// rebuilds the wave) stays at or below -1 dBTP, so the file plays without overs on any device and
// survives a lossy encoder. The sound comes from the mixer with its soft limit, which lets sample
// peaks reach nearly full scale; here, wherever the wave would pass the ceiling, the gain glides
// down before it and back up after it, one block (10 ms) at a time. Sound below the ceiling, as
// most soundscapes are, passes through untouched, sample for sample.
//
// The peak between samples is estimated at four times the rate with a Lanczos interpolator; the
// ceiling it holds is half a decibel below -1 dBTP, for the difference between this estimate and
// a meter's (ITU-R BS.1770's).
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace sylvane::exporting {

class TruePeakLimiter {
  public:
    static constexpr std::size_t kBlockFrames = 441; // 10 ms
    static constexpr double kCeilingDb = -1.5;

    // Takes the next stretch of interleaved stereo (a whole number of blocks; each the same
    // length). From the second call on, gives back the stretch before, limited; the first call
    // gives back nothing.
    std::vector<float> push(std::span<const float> interleaved);
    // The last stretch, limited.
    std::vector<float> finish();

  private:
    // History before the held stretch, and look-ahead after it, that the interpolator reaches.
    static constexpr std::size_t kBefore = 3;
    static constexpr std::size_t kAfter = 4;

    std::vector<float> limitHeld(std::span<const float> next);
    // The gain block k of the window may have: 1, or the ceiling over its estimated peak.
    float blockTarget(std::size_t firstFrame) const;

    std::vector<float> held_;
    std::vector<float> window_; // kBefore frames, the held stretch, then the next stretch
    std::array<float, 2 * kBefore> history_{};
    float gainBefore_ = -1; // the gain the last block ended on; below 0 before the first
};

} // namespace sylvane::exporting
