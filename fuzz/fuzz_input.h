// What the fuzz targets keep from one input to the next, and how an input reaches a reader of
// files. A target's rig (a started program, a mixer and its device, a folder) is made on the first
// input and kept to the end of the run: making it afresh for every input would cost most of the
// run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace sylvane::fuzz {

template <typename Rig>
Rig& madeOnce() {
    static Rig* rig = new Rig; // lives to the end of the run
    return *rig;
}

// The input as the whole contents of a file, replacing what the file held.
inline void writeInput(const std::filesystem::path& path, const std::uint8_t* data,
                       std::size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace sylvane::fuzz
