// Writes a picture as a GIF through giflib (Qt reads GIF but does not write it). The picture is
// reduced to 256 colours by Qt with error diffusion first.
#pragma once

#include <QImage>
#include <filesystem>

namespace soundkit {

void writeGif(const QImage& picture, const std::filesystem::path& file);

} // namespace soundkit
