// The scene painters: one row per picture file, naming the routine that paints it. Scenes are
// grouped by what they show (land, water, weather) and the design images have a table of their own.
#pragma once

#include "random.h"

#include <QPainter>
#include <QSize>
#include <string_view>
#include <vector>

namespace soundkit {

// Scene pictures keep the scene box's shape (4455 x 3600 twips) at about twice its size, so the
// full-window view stays sharp.
inline constexpr QSize kSceneSize{640, 517};

struct Scene {
    std::string_view file;                      // the literal, e.g. "\\sunset.jpg"
    void (*paint)(QPainter& p, Random& random); // paints the whole of p's window
    QSize size = kSceneSize;
};

using SceneTable = std::vector<Scene>;

void addLandScenes(SceneTable& table);
void addWaterScenes(SceneTable& table);
void addWeatherScenes(SceneTable& table);
void addDesignImages(SceneTable& table);

} // namespace soundkit
