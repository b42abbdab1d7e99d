// Reads a kit wave file with libsndfile, keeping its format so the checks can state it.
#pragma once

#include <filesystem>
#include <vector>

namespace kitcheck {

struct Wave {
    std::vector<float> samples; // first channel, full scale = 1
    std::vector<float> second;  // second channel of a stereo file, else empty
    int rate = 0;
    int channels = 0;
    bool pcm16 = false;
};

// Throws std::runtime_error if the file cannot be read.
Wave readWave(const std::filesystem::path& file);

std::filesystem::path kitFolder();

} // namespace kitcheck
