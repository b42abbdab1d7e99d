// A decoded sound held in memory the way the voice mixer plays it: 16-bit samples at the mix rate,
// mono or interleaved stereo. A buffer never changes once loaded, so the audio thread may read it
// while the user-interface thread holds it; it is freed only once no output device renders it.
// A loop also carries its join map, which a bed's walk reads to choose where to go on.
#pragma once

#include "audio/join_map.h"

#include <cstdint>
#include <vector>

namespace sylvane::audio {

// Every buffer is resampled to this rate when it is loaded; the output device runs at it too.
inline constexpr int kMixRate = 44100;

struct SampleBuffer {
    int channels = 1;                  // 1 (mono) or 2 (interleaved left, right)
    std::vector<std::int16_t> samples; // frames() * channels values
    JoinMap joins{};                   // a loop's (wave_loader.h); empty for a one-shot

    std::int64_t frames() const {
        return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0;
    }
};

} // namespace sylvane::audio
