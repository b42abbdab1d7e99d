// The scene painters: one row per picture file, naming the routine that paints it. The painters
// live in files grouped by what they show (land, water, weather); the scenes share one table and
// the design images have a table of their own.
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

// The scene painters, each painting the whole of p's window. On land:
void fenceField(QPainter& p, Random& r);
void countryLane(QPainter& p, Random& r);
void sheepHill(QPainter& p, Random& r);
void autumnLeaves(QPainter& p, Random& r);
void sunsetWood(QPainter& p, Random& r);
// By the water:
void seaSunset(QPainter& p, Random& r);
void boatSunset(QPainter& p, Random& r);
void mountainLake(QPainter& p, Random& r);
void riverPool(QPainter& p, Random& r);
void autumnStream(QPainter& p, Random& r);
void puddleRings(QPainter& p, Random& r);
// In the weather:
void lightningStorm(QPainter& p, Random& r);
void thunderSea(QPainter& p, Random& r);
void dropsOnGlass(QPainter& p, Random& r);
void dropsOnLeaf(QPainter& p, Random& r);
void campFire(QPainter& p, Random& r);

// Every scene picture, one row per file.
void addScenes(SceneTable& table);
void addDesignImages(SceneTable& table);

} // namespace soundkit
