// Wave loading: any wave file libsndfile reads (8, 16 or 24-bit PCM, float; mono or stereo; any
// rate from 1000 to 384 000 Hz) becomes one immutable sample buffer at the mix rate, in 16 bits. A
// loop is resampled as a circle so its seam stays clean, and gets its join map (join_map.h).
#pragma once

#include "audio/sample_buffer.h"

#include <filesystem>
#include <memory>
#include <string>

namespace sylvane::audio {

enum class LoadAs { Once, Loop };

struct LoadedWave {
    std::shared_ptr<const SampleBuffer> buffer; // null when the file failed
    std::string error;                          // "<path>: <reason>" when it failed
};

// Reads the whole file. Fails on a missing or unreadable file, a file with no sound, one with
// more than two channels, a rate below 1000 Hz or above 384 000 Hz, or a sound of 30 minutes or
// more (without reading it). Any thread; blocks on the disk; allocates.
LoadedWave loadWave(const std::filesystem::path& path, LoadAs loadAs);

} // namespace sylvane::audio
