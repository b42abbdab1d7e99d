// Brushes for the painted pictures: skies, sun, clouds, rolling hills, trees, water, rain. Each
// takes the painter, the picture's own random generator and a few figures, so scenes are short
// lists of these calls.
#pragma once

#include "random.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <initializer_list>
#include <utility>

namespace soundkit {

using Stops = std::initializer_list<std::pair<double, QColor>>;

// A vertical gradient over rect.
void paintGradient(QPainter& p, const QRectF& rect, Stops stops);
// Fills shape without an outline, shaded from y = top to y = bottom through stops.
void paintShape(QPainter& p, const QPainterPath& shape, double top, double bottom, Stops stops);
// The sun or moon with a soft glow of `glow` times its radius.
void paintSun(QPainter& p, QPointF centre, double radius, QColor core, QColor halo,
              double glow = 4);
// A soft cloud of overlapping ellipses around centre.
void paintCloud(QPainter& p, Random& random, QPointF centre, double width, QColor colour);
// A band of hills whose ridge wanders around ridgeY; filled down to the bottom of the picture.
void paintHills(QPainter& p, Random& random, double ridgeY, double amplitude, QColor colour,
                int bumps = 4);
// A broadleaf tree (trunk and a crown of blobs) or a conifer, standing on groundY.
void paintTree(QPainter& p, Random& random, double x, double groundY, double height, QColor crown,
               bool conifer = false);
// Calm water: a gradient plus horizontal ripples of lighter and darker strokes.
void paintWater(QPainter& p, Random& random, const QRectF& rect, QColor top, QColor bottom,
                int ripples = 120);
// Falling rain: slanted translucent streaks.
void paintRain(QPainter& p, Random& random, const QRectF& rect, int streaks, QColor colour);
// A drop on glass: a lens with a dark rim and a bright highlight.
void paintDrop(QPainter& p, QPointF centre, double radius, QColor tint);

} // namespace soundkit
