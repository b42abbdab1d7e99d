/*
 * Loads a picture file from the program's folder into the scene's box; a file that cannot be
 * loaded is reported on standard error and the box keeps what it showed.
 */
#include "mixer/scene_picture.h"

#include "core/paths.h"

#include <iostream>

namespace sylvane::mixer {

void ScenePicture::show(std::string_view literal) {
    const auto path = programFile(folder_, literal);
    std::string error;
    auto picture = Picture::load(path.string(), &error);
    if (!picture) {
        std::cerr << "sylvane-lite: cannot show the picture " << path << ": " << error
                  << "; the previous picture stays\n";
        return;
    }
    box_.setPicture(std::move(picture));
}

} // namespace sylvane::mixer
