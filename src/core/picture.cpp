#include "core/picture.h"

#include <QImageReader>
#include <atomic>

namespace sylvane {
namespace {

std::atomic<double> screenScale{1.0};

QImage read(const std::string& path, std::string* error) {
    QImageReader reader(QString::fromStdString(path));
    QImage image = reader.read();
    if (image.isNull() && error) *error = reader.errorString().toStdString();
    return image;
}

} // namespace

void Picture::setScreenScale(double devicePixelsPerPoint) {
    screenScale.store(devicePixelsPerPoint, std::memory_order_relaxed);
}

std::string Picture::twiceSizeName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return hasExtension ? path.substr(0, dot) + "@2x" + path.substr(dot) : path + "@2x";
}

std::shared_ptr<const Picture> Picture::load(const std::string& path, std::string* error) {
    // The twin stands in for the file only where the file itself is there and looks like a
    // picture (its header alone is read): a missing picture stays missing, whatever its twin.
    if (screenScale.load(std::memory_order_relaxed) >= 1.5 &&
        QImageReader(QString::fromStdString(path)).canRead()) {
        QImage sharper = read(twiceSizeName(path), nullptr);
        if (!sharper.isNull()) {
            sharper.setDevicePixelRatio(2.0);
            return std::make_shared<const Picture>(std::move(sharper), path);
        }
    }
    QImage image = read(path, error);
    if (image.isNull()) return nullptr;
    return std::make_shared<const Picture>(std::move(image), path);
}

} // namespace sylvane
