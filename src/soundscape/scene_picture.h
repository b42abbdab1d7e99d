// The scene picture: shows a picture file from the program's folder in Picture1, replacing the one
// shown before. A picture that is missing or cannot be decoded leaves the previous one on show and
// is reported on stderr; the console goes on. It keeps the file of the picture on show, which the
// desktop's sound menu shows as the soundscape's art.
#pragma once

#include "core/picture_box.h"
#include "core/signal.h"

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
    void show(std::string_view literal);

    // The file of the picture on show; empty before any. shownChanged: another file is on show.
    const std::filesystem::path& shownFile() const { return shown_; }
    Signal<> shownChanged;

  private:
    PictureBox& box_;
    std::filesystem::path folder_;
    std::filesystem::path shown_;
};

} // namespace sylvane::soundscape
