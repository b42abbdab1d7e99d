// Picture jobs: every scene picture named by the program's tables and every design image, each
// painted by its row of the scene tables with its own random generator, then written as JPEG or
// GIF according to its name. A file without a painter is an error. Each picture also has a twin
// "NAME@2x.EXT" for screens with two device pixels to a point: the same painting (the same random
// draws, the same coordinates) on twice as many pixels.
#include "pictures.h"

#include "console/design_images_table.h"
#include "gif_writer.h"
#include "presets/picture_files_table.h"
#include "scenes.h"

#include <QImage>
#include <algorithm>
#include <stdexcept>

namespace soundkit {
namespace {

SceneTable allScenes() {
    SceneTable table;
    addScenes(table);
    addDesignImages(table);
    return table;
}

void paintAndWrite(const Scene& scene, const std::filesystem::path& file, int scale) {
    QImage picture(scene.size * scale, QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // The painters draw in the picture's ordinary size, whatever the pixels.
        painter.setWindow(QRect(QPoint(0, 0), scene.size));
        Random random = Random::forName(scene.file);
        scene.paint(painter, random);
    }
    if (scene.file.ends_with(".gif"))
        writeGif(picture, file);
    else if (!picture.save(QString::fromStdString(file.string()), "JPG", 90))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

std::vector<PictureJob> pictureJobs(const std::filesystem::path& folder) {
    std::vector<std::string_view> files = sylvane::presets::scenePictureFiles();
    for (const auto& image : sylvane::console::designImages())
        files.push_back(image.file);
    const SceneTable scenes = allScenes();
    std::vector<PictureJob> jobs;
    for (auto file : files) {
        const auto scene = std::find_if(scenes.begin(), scenes.end(),
                                        [file](const Scene& s) { return s.file == file; });
        if (scene == scenes.end()) throw std::runtime_error("no painter for " + std::string(file));
        const std::string name(file.substr(1));
        for (int scale : {1, 2}) {
            const std::string written =
                scale == 1 ? name
                           : name.substr(0, name.rfind('.')) + "@2x" + name.substr(name.rfind('.'));
            jobs.push_back({written, [row = *scene, path = folder / written, written, scale] {
                                paintAndWrite(row, path, scale);
                                return written + "  " + std::to_string(row.size.width() * scale) +
                                       "x" + std::to_string(row.size.height() * scale);
                            }});
        }
    }
    return jobs;
}

} // namespace soundkit
