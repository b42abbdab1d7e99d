// The pictures of the kit: every scene picture of the program's tables and every design image,
// painted with QPainter and written as JPEG (through Qt) or GIF (through giflib).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace soundkit {

struct PictureJob {
    std::string name;                 // the file name, without the literal's backslash
    std::function<std::string()> run; // paints and writes it; returns a line for the log
};

std::vector<PictureJob> pictureJobs(const std::filesystem::path& folder);

} // namespace soundkit
