// The scene picture: shows a picture file from the program's folder in Picture1, replacing the one
// shown before. A picture that is missing or cannot be decoded leaves the previous one on show and
// is reported on stderr; the console goes on.
#pragma once

#include "core/picture_box.h"

#include <filesystem>
#include <string_view>

namespace sylvane::soundscape {

// Shows a picture file of the program's folder in a picture box; a file that is missing or cannot
// be decoded leaves the box as it was and is reported on stderr. False in that case.
bool showProgramPicture(PictureBox& box, const std::filesystem::path& programFolder,
                        std::string_view literal);

class ScenePicture {
  public:
    ScenePicture(PictureBox& box, std::filesystem::path programFolder)
        : box_(box), folder_(std::move(programFolder)) {}

    // literal: a picture file literal of the program's tables, e.g. "\\firepic.gif".
    void show(std::string_view literal) { showProgramPicture(box_, folder_, literal); }

  private:
    PictureBox& box_;
    std::filesystem::path folder_;
};

} // namespace sylvane::soundscape
