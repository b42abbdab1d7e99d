// Pictures on a screen that scales by two: a file's "@2x" twin is preferred there and measures
// the same in points; elsewhere, or without a twin, the file itself is shown.
#include "core/picture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace sylvane {
namespace {

namespace fs = std::filesystem;

// Sets the screen scale that Picture reads, for as long as one case lasts. The destructor puts it
// back to 1.0 on every way out of the scope, including an ASSERT that returns early, so the next
// case and later tests start at scale 1.0.
struct ScreenScale {
    explicit ScreenScale(double scale) { Picture::setScreenScale(scale); }
    ~ScreenScale() { Picture::setScreenScale(1.0); }
};

void writePicture(const fs::path& file, int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(file.string())));
}

TEST(Picture, TheTwiceSizeTwinIsShownOnlyOnAScreenThatScalesByTwo) {
    // The process id keeps test runs that share a temporary folder apart. remove_all clears
    // whatever an earlier run with the same id left behind.
    const fs::path folder =
        fs::temp_directory_path() / ("sylvane-picture-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The twin has twice the pixels and another colour, so the image width and the first pixel
    // show which file was read. "gone" has only a twin, with no file of its own.
    writePicture(folder / "both.png", 4, 2, Qt::red);
    writePicture(folder / "both@2x.png", 8, 4, Qt::blue);
    writePicture(folder / "alone.png", 4, 2, Qt::red);
    writePicture(folder / "gone@2x.png", 8, 4, Qt::blue);

    struct Case {
        double screenScale;
        const char* file;
        bool loads;
        int devicePixelsWide; // what the image holds; its size in points is always 4 x 2
        QColor colour;
    };
    // The twin is chosen at scale 2.0 but not at 1.25. The last case shows that a twin alone is
    // not loaded when the file asked for is missing.
    for (const Case& c :
         {Case{1.0, "both.png", true, 4, Qt::red}, Case{1.25, "both.png", true, 4, Qt::red},
          Case{2.0, "both.png", true, 8, Qt::blue}, Case{2.0, "alone.png", true, 4, Qt::red},
          Case{2.0, "gone.png", false, 0, {}}}) {
        ScreenScale scale(c.screenScale);
        const std::string path = (folder / c.file).string();
        const auto picture = Picture::load(path);
        ASSERT_EQ(picture != nullptr, c.loads) << c.file << " at " << c.screenScale;
        if (!picture) continue;
        EXPECT_EQ(picture->image().width(), c.devicePixelsWide)
            << c.file << " at " << c.screenScale;
        EXPECT_EQ(picture->image().pixelColor(0, 0), c.colour) << c.file << " at " << c.screenScale;
        // Points are device pixels divided by the scale used: the 8 x 4 twin at scale 2 gives 4 x
        // 2. The 4-pixel file at 1.25 still gives 4, so a file that is not a twin keeps its pixel
        // size.
        EXPECT_EQ(picture->width(), 4) << c.file << " at " << c.screenScale;
        EXPECT_EQ(picture->height(), 2) << c.file << " at " << c.screenScale;
        // Even when the twin's pixels were read, the picture is still named by the file asked for.
        EXPECT_EQ(picture->source(), path) << "the picture is named by the file asked for";
    }
    // "@2x" goes before the extension of the last path part. In "a.b/c" the only dot is in the
    // folder name, so the suffix goes at the end.
    EXPECT_EQ(Picture::twiceSizeName("a.b/c"), "a.b/c@2x");
    EXPECT_EQ(Picture::twiceSizeName("kit/sunset.jpg"), "kit/sunset@2x.jpg");
    fs::remove_all(folder);
}

} // namespace
} // namespace sylvane
