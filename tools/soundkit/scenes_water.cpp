// Scenes by water: the sunset over the sea, the boat at sunset, the mountain lake, the river pool
// under a small fall, the autumn stream and the puddle with rings.
#include "paint_kit.h"
#include "scenes.h"

#include <QPainterPath>
#include <cmath>

namespace soundkit {
namespace {

const Stops kSunsetSky{{0, QColor(40, 40, 110)},
                       {0.45, QColor(200, 80, 90)},
                       {0.8, QColor(250, 150, 70)},
                       {1, QColor(255, 200, 110)}};

// The sun's path on the sea: short golden strokes, wider and sparser towards the viewer.
void sunPath(QPainter& p, Random& r, double x, double horizon, double bottom) {
    // u² crowds the strokes toward the horizon: u = 0.5 puts a stroke a quarter of the way down.
    // Spread (10 → 130), pen width (1 → 3) and stroke length all grow with u, toward the viewer.
    for (int i = 0; i < 260; ++i) {
        const double u = r.uniform();
        const double y = horizon + (bottom - horizon) * u * u;
        const double spread = 10 + 120 * u;
        const double at = x + r.range(-spread, spread);
        p.setPen(
            QPen(QColor(255, 200 + r.integer(0, 40), 110, 120 + r.integer(0, 100)), 1 + 2 * u));
        p.drawLine(QPointF(at, y), QPointF(at + r.range(6, 30) * (0.3 + u), y));
    }
}

} // namespace

void seaSunset(QPainter& p, Random& r) {
    const double w = p.window().width(), h = p.window().height(), horizon = h * 0.58;
    paintGradient(p, {0, 0, w, horizon}, kSunsetSky);
    for (int i = 0; i < 3; ++i)
        paintCloud(p, r, {r.range(0.1, 0.9) * w, r.range(0.15, 0.35) * h}, r.range(150, 240),
                   QColor(150, 60, 90, 150));
    // The sun is centred on the horizon, and the water painted after it lies over the part below.
    paintSun(p, {w * 0.5, horizon}, 45, QColor(255, 230, 150), QColor(255, 150, 60, 170), 3.5);
    paintWater(p, r, {0, horizon, w, h - horizon}, QColor(120, 70, 90), QColor(30, 25, 60), 200);
    // The sun path starts at the sun's own x, 0.5w.
    sunPath(p, r, w * 0.5, horizon, h);
}

void boatSunset(QPainter& p, Random& r) {
    const double w = p.window().width(), h = p.window().height(), horizon = h * 0.6;
    paintGradient(p, {0, 0, w, horizon}, kSunsetSky);
    // The sun sits 20 above the horizon at 0.3w. The hills at horizon − 6 are painted after it, so
    // they can cover its lower part.
    paintSun(p, {w * 0.3, horizon - 20}, 35, QColor(255, 225, 150), QColor(255, 140, 60, 170), 3.5);
    paintHills(p, r, horizon - 6, 12, QColor(60, 30, 60), 2);
    paintWater(p, r, {0, horizon, w, h - horizon}, QColor(140, 80, 90), QColor(35, 25, 60), 200);
    // The path follows the sun's x, 0.3w, rather than the boat's.
    sunPath(p, r, w * 0.3, horizon, h);
    // A sailing boat in silhouette with its reflection.
    const QColor dark(25, 15, 30);
    // The waterline at 0.74h is below the horizon at 0.6h, so the boat sits on the sea.
    const double x = w * 0.62, water = h * 0.74;
    QPainterPath hull;
    // The hull is 185 wide at the deck and 140 at the bottom, and 20 high, with the bow longer on
    // the right.
    hull.moveTo(x - 90, water - 14);
    hull.lineTo(x + 95, water - 14);
    hull.lineTo(x + 70, water + 6);
    hull.lineTo(x - 70, water + 6);
    hull.closeSubpath();
    QPainterPath sail;
    // The mainsail runs from high on the mast down to the boom 22 above the water, reaching 75
    // aft. The jib, 4 ahead of the mast, reaches 80 forward.
    sail.moveTo(x, water - 200);
    sail.lineTo(x + 75, water - 22);
    sail.lineTo(x, water - 22);
    sail.closeSubpath();
    QPainterPath jib;
    jib.moveTo(x - 4, water - 185);
    jib.lineTo(x - 4, water - 22);
    jib.lineTo(x - 80, water - 22);
    jib.closeSubpath();
    p.setPen(QPen(dark, 3));
    // The mast is stroked before the fills. The hull and sails, drawn with no pen, then cover the
    // parts it shares with them.
    p.drawLine(QPointF(x, water - 205), QPointF(x, water - 14));
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawPath(hull);
    p.drawPath(sail);
    p.drawPath(jib);
    p.setBrush(QColor(25, 15, 30, 90));
    // A translucent strip just below the hull bottom (water + 6), as wide as the bottom, stands in
    // for the reflection.
    p.drawRect(QRectF(x - 70, water + 8, 140, 30));
}

void mountainLake(QPainter& p, Random& r) {
    const double w = p.window().width(), h = p.window().height(), shore = h * 0.55;
    paintGradient(p, {0, 0, w, shore}, {{0, QColor(60, 120, 200)}, {1, QColor(190, 215, 235)}});
    paintCloud(p, r, {w * 0.25, h * 0.12}, 180, QColor(255, 255, 255, 200));
    // Mountains with snow caps, mirrored in the lake below.
    QPainterPath range;
    range.moveTo(0, shore);
    // The peaks are (x, y) fractions of the window. The outline rises from the shore at the left
    // through them and returns to the shore at the right.
    const double peaks[][2] = {{0.0, 0.35},  {0.18, 0.15}, {0.35, 0.3}, {0.55, 0.1},
                               {0.75, 0.28}, {0.9, 0.2},   {1.0, 0.32}};
    for (const auto& peak : peaks)
        range.lineTo(peak[0] * w, peak[1] * h);
    range.lineTo(w, shore);
    range.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(95, 100, 125));
    p.drawPath(range);
    // Each cap is a triangle 56 wide and 40 deep under a peak's tip. At the edge peaks (x = 0 and
    // x = w) half of the cap falls outside the window.
    p.setBrush(QColor(245, 248, 250));
    for (const auto& peak : peaks) {
        QPainterPath cap;
        cap.moveTo(peak[0] * w, peak[1] * h);
        cap.lineTo(peak[0] * w + 28, peak[1] * h + 40);
        cap.lineTo(peak[0] * w - 28, peak[1] * h + 40);
        cap.closeSubpath();
        p.drawPath(cap);
    }
    for (int i = 0; i < 40; ++i)
        paintTree(p, r, r.uniform() * w, shore + r.range(-5, 5), r.range(40, 90),
                  QColor(30, 80, 50), true);
    paintWater(p, r, {0, shore, w, h - shore}, QColor(80, 120, 150), QColor(30, 70, 100), 160);
    // Reflected mountains: the same outline flipped, faint.
    p.save();
    // Translating by 2·shore and then flipping y maps y to 2·shore − y, mirroring about the
    // shoreline. A peak at 0.1h lands at 1.0h. The pen is still NoPen from above, and restore
    // undoes both the transform and the faint brush.
    p.translate(0, 2 * shore);
    p.scale(1, -1);
    p.setBrush(QColor(95, 100, 125, 90));
    p.drawPath(range);
    p.restore();
}

// A small fall tumbling between rocks into a pool, with trees around.
void riverPool(QPainter& p, Random& r) {
    const double w = p.window().width(), h = p.window().height();
    // Back to front: trees at 0.3–0.5h, a rock ledge at 0.42–0.58h over their feet, the fall, the
    // pool from 0.66h, foam where they meet, then rocks in the foreground.
    paintGradient(p, {0, 0, w, h}, {{0, QColor(40, 80, 45)}, {1, QColor(25, 50, 30)}});
    for (int i = 0; i < 18; ++i)
        paintTree(p, r, r.uniform() * w, h * r.range(0.3, 0.5), r.range(120, 220),
                  QColor(50, 110, 55), r.chance(0.3));
    // Rock ledge with the fall.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 30; ++i) {
        p.setBrush(QColor(110, 105, 95).darker(90 + r.integer(0, 60)));
        p.drawEllipse(QPointF(r.uniform() * w, h * r.range(0.42, 0.58)), r.range(30, 70),
                      r.range(18, 35));
    }
    for (int i = 0; i < 160; ++i) {
        const double x = w * 0.5 + r.range(-60, 60);
        // Each fall stroke sets its own pen, which is why the foam loop below must go back to
        // NoPen.
        p.setPen(QPen(QColor(230, 240, 245, 120 + r.integer(0, 100)), r.range(1, 3)));
        p.drawLine(QPointF(x, h * 0.45), QPointF(x + r.range(-4, 4), h * r.range(0.6, 0.68)));
    }
    paintWater(p, r, {0, h * 0.66, w, h * 0.34}, QColor(60, 110, 110), QColor(20, 50, 55), 220);
    // Foam where the fall meets the pool.
    for (int i = 0; i < 80; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 245, 245, 90));
        p.drawEllipse(QPointF(w * 0.5 + r.range(-90, 90), h * 0.68 + r.range(-8, 12)),
                      r.range(4, 14), r.range(2, 6));
    }
    for (int i = 0; i < 10; ++i) {
        // These rocks rely on the NoPen left by the foam loop.
        p.setBrush(QColor(90, 85, 80).darker(100 + r.integer(0, 50)));
        p.drawEllipse(QPointF(r.uniform() * w, h * r.range(0.8, 1.0)), r.range(30, 60),
                      r.range(15, 30));
    }
}

void autumnStream(QPainter& p, Random& r) {
    const double w = p.window().width(), h = p.window().height();
    paintGradient(p, {0, 0, w, h * 0.4}, {{0, QColor(150, 180, 210)}, {1, QColor(230, 220, 200)}});
    paintHills(p, r, h * 0.42, 10, QColor(120, 100, 60), 3);
    const QColor autumn[] = {{200, 80, 30}, {230, 150, 40}, {180, 50, 30}, {220, 190, 60}};
    for (int i = 0; i < 24; ++i)
        paintTree(p, r, r.uniform() * w, h * r.range(0.42, 0.55), r.range(90, 200),
                  autumn[r.integer(0, 3)]);
    // The ground from 0.55h covers the feet of the trees planted down to that line.
    paintGradient(p, {0, h * 0.55, w, h * 0.45},
                  {{0, QColor(120, 100, 50)}, {1, QColor(90, 70, 40)}});
    // The stream winding towards the viewer.
    QPainterPath stream;
    // Two cubic banks widen from 0.45–0.52w at the far end to 0.35–0.85w at the near edge.
    stream.moveTo(w * 0.45, h * 0.55);
    stream.cubicTo(w * 0.3, h * 0.7, w * 0.7, h * 0.8, w * 0.35, h);
    stream.lineTo(w * 0.85, h);
    stream.cubicTo(w * 0.95, h * 0.8, w * 0.45, h * 0.7, w * 0.52, h * 0.55);
    stream.closeSubpath();
    paintShape(p, stream, h * 0.55, h, {{0, QColor(150, 180, 200)}, {1, QColor(50, 90, 110)}});
    // Ripples and leaves are scattered across the full width, so clipping to the stream keeps them
    // on the water. Clipping is switched off afterwards so the painter is not left clipped.
    p.setClipPath(stream);
    for (int i = 0; i < 200; ++i) {
        const double y = h * (0.55 + 0.45 * r.uniform());
        const double x = r.uniform() * w;
        p.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
        p.drawLine(QPointF(x, y), QPointF(x + r.range(5, 25), y + r.range(-1, 1)));
        if (r.chance(0.2)) {
            p.setPen(Qt::NoPen);
            // The floating leaves reuse the tree colours, on about one stroke in five.
            p.setBrush(autumn[r.integer(0, 3)]);
            p.drawEllipse(QPointF(x, y), 5, 3);
        }
    }
    p.setClipping(false);
}

void puddleRings(QPainter& p, Random& r) {
    const double w = p.window().width(), h = p.window().height();
    paintGradient(p, {0, 0, w, h}, {{0, QColor(70, 70, 72)}, {1, QColor(45, 45, 48)}});
    for (int i = 0; i < 3000; ++i) { // grit of the wet path
        // Each channel varies by up to ±30 around a warm grey at fixed alpha, which speckles the
        // wet path.
        p.setPen(
            QColor(90 + r.integer(-30, 30), 88 + r.integer(-30, 30), 85 + r.integer(-30, 30), 120));
        p.drawPoint(QPointF(r.uniform() * w, r.uniform() * h));
    }
    const QRectF puddle(w * 0.1, h * 0.3, w * 0.8, h * 0.55);
    // A top-to-bottom gradient across the puddle gives it a reflected sky, lighter at the far
    // edge.
    QLinearGradient sky(0, puddle.top(), 0, puddle.bottom());
    sky.setColorAt(0, QColor(170, 185, 200));
    sky.setColorAt(1, QColor(110, 125, 140));
    p.setPen(QPen(QColor(40, 40, 40), 3));
    p.setBrush(sky);
    p.drawEllipse(puddle);
    // The ellipse clip keeps the rings inside the puddle. It uses the rect rounded to integers, so
    // it can differ from the drawn edge by a pixel.
    p.setClipRegion(QRegion(puddle.toRect(), QRegion::Ellipse));
    for (int i = 0; i < 14; ++i) {
        const QPointF centre(puddle.left() + r.range(0.1, 0.9) * puddle.width(),
                             puddle.top() + r.range(0.15, 0.85) * puddle.height());
        for (int ring = 1; ring <= 4; ++ring) {
            // Each ring draws its own step, so the spacing is uneven. Alpha falls 160, 120, 80, 40
            // outward, and the 0.4 vertical squash lays the rings flat.
            const double radius = ring * r.range(8, 14);
            p.setPen(QPen(QColor(240, 245, 250, 200 - ring * 40), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(centre, radius, radius * 0.4);
        }
    }
    p.setClipping(false);
    // Clipping is off by now, so the rain falls over the whole picture, ground included.
    paintRain(p, r, {0, 0, w, h}, 250, QColor(220, 225, 235));
}

} // namespace soundkit
