// Every scene picture and design image decodes with Qt in the format its name says; scene
// pictures keep the scene box's shape at 600 x 480 pixels or more, and no picture is a flat field.
#include "console/design_images_table.h"
#include "presets/picture_files_table.h"
#include "wave_file.h"

#include <QImage>
#include <QImageReader>
#include <cmath>
#include <gtest/gtest.h>

namespace kitcheck {
namespace {

double luminanceSpread(const QImage& image) {
    double sum = 0, squares = 0;
    const int step = std::max(1, image.width() / 100);
    int count = 0;
    for (int y = 0; y < image.height(); y += step)
        for (int x = 0; x < image.width(); x += step) {
            const double l = qGray(image.pixel(x, y));
            sum += l;
            squares += l * l;
            ++count;
        }
    const double mean = sum / count;
    return std::sqrt(std::max(0.0, squares / count - mean * mean));
}

QImage decode(std::string_view literal, QByteArray& format) {
    const QString path =
        QString::fromStdString((kitFolder() / std::string(literal.substr(1))).string());
    QImageReader reader(path);
    format = reader.format();
    return reader.read();
}

TEST(KitPictures, ScenePicturesDecodeSharpAndInShape) {
    for (auto literal : sylvane::presets::scenePictureFiles()) {
        QByteArray format;
        const QImage image = decode(literal, format);
        ASSERT_FALSE(image.isNull()) << literal;
        EXPECT_EQ(format, literal.ends_with(".gif") ? "gif" : "jpeg") << literal;
        EXPECT_GE(image.width(), 600) << literal;
        EXPECT_GE(image.height(), 480) << literal;
        const double aspect = double(image.width()) / image.height();
        EXPECT_NEAR(aspect, 4455.0 / 3600.0, 0.01)
            << literal << " is " << image.width() << "x" << image.height();
        EXPECT_GT(luminanceSpread(image), 15.0) << literal << " is nearly flat";
    }
}

TEST(KitPictures, DesignImagesDecode) {
    for (const auto& row : sylvane::console::designImages()) {
        QByteArray format;
        const QImage image = decode(row.file, format);
        ASSERT_FALSE(image.isNull()) << row.file;
        EXPECT_EQ(format, "jpeg") << row.file;
        EXPECT_GT(luminanceSpread(image), 15.0) << row.file << " is nearly flat";
    }
}

} // namespace
} // namespace kitcheck
