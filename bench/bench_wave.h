// Wave files the benchmarks make for themselves: 16-bit WAV at the mix rate, written in one go; a
// file that cannot be written ends the benchmark with the reason.
#pragma once

#include "audio/sample_buffer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sndfile.h>
#include <vector>

namespace sylvane::bench {

// samples: interleaved when channels is 2.
inline void writeWave(const std::filesystem::path& path, int channels,
                      const std::vector<short>& samples) {
    SF_INFO info{};
    info.samplerate = audio::kMixRate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), sf_strerror(nullptr));
        std::exit(1);
    }
    sf_write_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
}

} // namespace sylvane::bench
