/*
 * Loads picture files named by program-folder literals into a picture box. ScenePicture records
 * which file is on show and notifies only after a successful load of a different file.
 */
#include "soundscape/scene_picture.h"

#include "core/paths.h"

#include <iostream>

namespace sylvane::soundscape {

bool showProgramPicture(PictureBox& box, const std::filesystem::path& programFolder,
                        std::string_view literal) {
    const auto path = programFile(programFolder, literal);
    std::string error;
    auto picture = Picture::load(path.string(), &error);
    if (!picture) {
        std::cerr << "sylvane-lite: cannot show the picture " << path << ": " << error
                  << "; the previous picture stays\n";
        return false;
    }
    box.setPicture(std::move(picture));
    return true;
}

void ScenePicture::show(std::string_view literal) {
    if (!showProgramPicture(box_, folder_, literal)) return;
    const std::filesystem::path path = programFile(folder_, literal);
    // Showing the same literal again reloads the picture but raises no shownChanged.
    if (path == shown_) return;
    shown_ = path;
    shownChanged.notify();
}

} // namespace sylvane::soundscape
