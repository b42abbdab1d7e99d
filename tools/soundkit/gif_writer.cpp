// giflib 5: open, screen descriptor with the global colour map, one image, its rows, close.
#include "gif_writer.h"

#include <gif_lib.h>
#include <stdexcept>
#include <vector>

namespace soundkit {

void writeGif(const QImage& picture, const std::filesystem::path& file) {
    // Qt's colour table can hold fewer than 256 entries. The rest of the GIF map stays black.
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
    std::vector<GifColorType> colours(256, GifColorType{0, 0, 0});
    const QList<QRgb> table = indexed.colorTable();
    for (qsizetype i = 0; i < table.size() && i < 256; ++i)
        colours[std::size_t(i)] = {GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])),
                                   GifByteType(qBlue(table[i]))};
    int error = 0;
    // false means an existing file is overwritten rather than refused.
    GifFileType* gif = EGifOpenFileName(file.c_str(), false, &error);
    if (!gif)
        throw std::runtime_error("cannot open " + file.string() + ": " + GifErrorString(error));
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    // The header gives 8-bit colour resolution, background index 0 and the global map. The image
    // is not interlaced and has no local map.
    bool ok =
        EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK &&
        EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    // Rows stop at the first failed line.
    for (int y = 0; ok && y < indexed.height(); ++y)
        ok = EGifPutLine(gif, const_cast<GifPixelType*>(indexed.constScanLine(y)),
                         indexed.width()) == GIF_OK;
    GifFreeMapObject(map);
    // The file is closed even after a failed write, and either failure throws.
    if (EGifCloseFile(gif, &error) != GIF_OK || !ok)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace soundkit
