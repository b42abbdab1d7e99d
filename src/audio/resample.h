// Resampling at load time: a decoded sound at its file's rate becomes the same sound at the mix
// rate, once, with libsoxr. A loop is resampled as the circle it is: padded with its own end before
// its start and its own start after its end, resampled, and cropped back, so the filter sees the
// samples that really follow each other at the seam and the wrap stays clean.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace sylvane::audio {

struct Resampled {
    std::vector<float> samples; // interleaved, at the mix rate
    std::string error;          // empty on success
};

// interleaved: frames * channels samples at fromRate (> 0). circular: the sound is a loop.
// Safe on any thread; allocates.
Resampled resampleToMixRate(std::span<const float> interleaved, int channels, int fromRate,
                            bool circular);

} // namespace sylvane::audio
