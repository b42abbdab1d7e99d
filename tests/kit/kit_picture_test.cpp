// Every scene picture and design image decodes with Qt in the format its name says; scene
// pictures keep the scene box's shape at 600 x 480 pixels or more, and no picture is a flat field.
// Each has a twin "NAME@2x.EXT" for HiDPI screens: twice the size, the same painting.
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

// The mean difference in grey level (0-255) between two pictures of the same size.
double meanGreyDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (double(a.width()) * a.height());
}

// Both pictures are compared at a quarter of the ordinary size, where a GIF's dithering has
// averaged out and only what the picture shows is left.
TEST(KitPictures, EveryPictureHasATwinOfTwiceTheSizeShowingTheSame) {
    std::vector<std::string_view> literals = sylvane::presets::scenePictureFiles();
    for (const auto& row : sylvane::console::designImages())
        literals.push_back(row.file);
    const auto quarter = [](const QImage& image, QSize ordinary) {
        return image.scaled(ordinary / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    QImage previous;
    for (auto literal : literals) {
        const std::string name(literal);
        const std::string twin =
            name.substr(0, name.rfind('.')) + "@2x" + name.substr(name.rfind('.'));
        QByteArray format, twinFormat;
        const QImage image = decode(literal, format);
        const QImage sharper = decode(twin, twinFormat);
        ASSERT_FALSE(sharper.isNull()) << twin;
        EXPECT_EQ(twinFormat, format) << twin;
        ASSERT_EQ(sharper.size(), image.size() * 2) << twin;
        const QImage small = quarter(image, image.size());
        const double difference = meanGreyDifference(quarter(sharper, image.size()), small);
        EXPECT_LT(difference, 5.0) << twin << " does not show what " << literal << " shows";
        // A yardstick: two different pictures of the same size differ far more than that.
        if (previous.size() == small.size()) {
            EXPECT_GT(meanGreyDifference(previous, small), 3 * difference) << literal;
        }
        previous = small;
    }
}

} // namespace
} // namespace kitcheck
