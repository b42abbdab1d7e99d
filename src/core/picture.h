// A decoded picture (JPEG, GIF, PNG) held in memory, shared between the controls that show it.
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

    const QImage& image() const { return image_; }
    const std::string& source() const { return source_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

  private:
    QImage image_;
    std::string source_;
};

} // namespace sylvane
