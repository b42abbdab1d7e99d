#include "core/picture.h"

#include <QImageReader>

namespace sylvane {

std::shared_ptr<const Picture> Picture::load(const std::string& path, std::string* error) {
    QImageReader reader(QString::fromStdString(path));
    QImage image = reader.read();
    if (image.isNull()) {
        if (error) *error = reader.errorString().toStdString();
        return nullptr;
    }
    return std::make_shared<const Picture>(std::move(image), path);
}

} // namespace sylvane
