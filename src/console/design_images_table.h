// The images carried with the windows' design: the console's full-window picture (Image1), the
// about window's picture and the recorder's button pictures. Like the scene pictures they lie in
// the program's folder under these literals.
#pragma once

#include <span>
#include <string_view>

namespace sylvane::console {

struct DesignImage {
    std::string_view file;        // literal, e.g. "\\console.jpg"
    std::string_view description; // what the image is and where it is shown
};

// The console's full-window picture, shown by Image1 until the picture view replaces it.
inline constexpr std::string_view kConsolePicture = "\\console.jpg";
// The about window's emblem, stretched over its square picture box.
inline constexpr std::string_view kAboutPicture = "\\about.jpg";

std::span<const DesignImage> designImages();

} // namespace sylvane::console
