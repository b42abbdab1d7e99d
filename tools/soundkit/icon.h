// The program's icon for the desktop's menus and launchers: one drawing, written as a scalable SVG
// and as PNGs at the sizes of the hicolor icon theme, all into <folder>/icons/ ("icon.svg",
// "icon-16.png" ... "icon-256.png"). The install names them after the program's desktop id.
#pragma once

#include "pictures.h"

#include <filesystem>
#include <vector>

namespace soundkit {

// The pixel sizes of the PNGs.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

std::vector<PictureJob> iconJobs(const std::filesystem::path& folder);

} // namespace soundkit
