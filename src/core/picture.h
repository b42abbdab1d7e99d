// A decoded picture (JPEG, GIF, PNG) held in memory, shared between the controls that show it.
//
// On a screen that draws two device pixels to a point (a HiDPI screen, or Qt told so with
// QT_SCALE_FACTOR=2) a picture file may have a sharper twin beside it, painted at twice the size
// under the name "NAME@2x.EXT". Once the program has said how the screen scales, loading prefers
// that twin; the picture then has twice the pixels but the same size in points, so the layout is
// the same either way.
#pragma once

#include <QImage>
#include <memory>
#include <string>

namespace sylvane {

class Picture {
  public:
    explicit Picture(QImage image, std::string source = {})
        : image_(std::move(image)), source_(std::move(source)) {}

    // Nothing, with the reason in *error, when the file is missing or cannot be decoded.
    static std::shared_ptr<const Picture> load(const std::string& path,
                                               std::string* error = nullptr);

    // Device pixels per point of the screen the pictures are shown on (1 until told; the program
    // tells it once at start). From 1.5 up, load() prefers a file's "@2x" twin when there is one.
    static void setScreenScale(double devicePixelsPerPoint);
    // The name of a file's twin painted at twice the size: "a/b.jpg" gives "a/b@2x.jpg".
    static std::string twiceSizeName(const std::string& path);

    const QImage& image() const { return image_; }
    const std::string& source() const { return source_; }
    // In points: a twin painted at twice the size measures what its ordinary file measures.
    int width() const { return image_.width() / scale(); }
    int height() const { return image_.height() / scale(); }

  private:
    int scale() const { return image_.devicePixelRatio() >= 2.0 ? 2 : 1; }

    QImage image_;
    std::string source_;
};

} // namespace sylvane
