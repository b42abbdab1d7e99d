// Weather and fire: the lightning storm, the thunder sky over a rough sea, rain drops on a window,
// rain drops on a leaf, and the camp fire at night.
#include "paint_kit.h"
#include "scenes.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace soundkit {
namespace {

void stormClouds(QPainter& p, Random& r, double bottom, QColor colour, int count) {
    const double w = p.window().width();
    // Cloud centres lie anywhere across the width, between the top and `bottom`. Each cloud takes
    // a slightly different shade of `colour`.
    for (int i = 0; i < count; ++i)
        paintCloud(p, r, {r.uniform() * w, r.uniform() * bottom}, r.range(160, 300),
                   colour.darker(90 + r.integer(0, 40)));
}

// A jagged bolt from (x, top) downwards, with side branches.
void bolt(QPainter& p, Random& r, QPointF from, double bottom, double width, int depth) {
    QPainterPath path;
    path.moveTo(from);
    QPointF at = from;
    std::vector<QPointF> joints;
    // The walk steps down and sideways until it passes `bottom`, so its last joint can lie a step
    // below it. Every joint is kept as a possible root for a branch.
    while (at.y() < bottom) {
        at += QPointF(r.range(-25, 25), r.range(12, 35));
        path.lineTo(at);
        joints.push_back(at);
    }
    // Two wide translucent passes form the glow under the white core. With width 3 the pens are 14
    // and 7 wide at alpha 50 and 110, then the core is 3 wide.
    for (double glow : {14.0, 7.0}) {
        p.setPen(QPen(QColor(170, 170, 255, glow > 10 ? 50 : 110), width * glow / 3, Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    p.setPen(QPen(QColor(250, 250, 255), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    if (depth > 0)
        for (std::size_t i = 2; i < joints.size(); i += 3 + r.integer(0, 3))
            bolt(p, r, joints[i], joints[i].y() + r.range(40, 120), width * 0.5, depth - 1);
}

// A flame tongue: a teardrop from the base up to its tip, filled hot at the root.
void flame(QPainter& p, QPointF base, double width, double height, double lean) {
    QPainterPath tongue;
    tongue.moveTo(base.x() - width / 2, base.y());
    // The left side rises to a tip shifted sideways by `lean`, and the right side falls back to
    // the base. The stops run from hot white at the base to transparent red at the tip.
    tongue.cubicTo(base.x() - width / 2, base.y() - height * 0.5, base.x() + lean - width * 0.1,
                   base.y() - height * 0.7, base.x() + lean, base.y() - height);
    tongue.cubicTo(base.x() + lean + width * 0.1, base.y() - height * 0.6, base.x() + width / 2,
                   base.y() - height * 0.4, base.x() + width / 2, base.y());
    tongue.closeSubpath();
    paintShape(p, tongue, base.y(), base.y() - height,
               {{0, QColor(255, 250, 200)},
                {0.3, QColor(255, 200, 50)},
                {0.7, QColor(240, 100, 20, 220)},
                {1, QColor(200, 40, 10, 0)}});
}

} // namespace

void lightningStorm(QPainter& p, Random& r) {
    const double w = p.window().width(), h = p.window().height();
    paintGradient(p, {0, 0, w, h},
                  {{0, QColor(20, 20, 40)}, {0.7, QColor(50, 50, 80)}, {1, QColor(20, 20, 30)}});
    // The flash is centred on the bolt's x, 0.55w, and fades to nothing over half the width. It
    // lights the sky behind the clouds.
    QRadialGradient flash(QPointF(w * 0.55, h * 0.3), w * 0.5);
    flash.setColorAt(0, QColor(150, 150, 220, 150));
    flash.setColorAt(1, QColor(150, 150, 220, 0));
    p.fillRect(QRectF(0, 0, w, h), flash);
    stormClouds(p, r, h * 0.35, QColor(70, 70, 100, 200), 14);
    bolt(p, r, {w * 0.55, h * 0.15}, h * 0.82, 3.0, 2);
    // The bolt reaches 0.82h, and the hills at 0.84h and the trees are painted over it, so its
    // lower end meets dark ground.
    paintHills(p, r, h * 0.84, 12, QColor(15, 15, 20), 3);
    for (int i = 0; i < 8; ++i)
        paintTree(p, r, r.uniform() * w, h * 0.86, r.range(50, 110), QColor(10, 12, 15),
                  r.chance(0.5));
    paintRain(p, r, {0, 0, w, h}, 400, QColor(180, 180, 220));
}

void thunderSea(QPainter& p, Random& r) {
    const double w = p.window().width(), h = p.window().height(), horizon = h * 0.58;
    paintGradient(p, {0, 0, w, horizon}, {{0, QColor(35, 40, 50)}, {1, QColor(110, 115, 120)}});
    stormClouds(p, r, h * 0.4, QColor(60, 62, 70, 220), 18);
    // Curtains of rain hanging from the clouds.
    for (double x : {w * 0.2, w * 0.7})
        paintRain(p, r, {x - 70, h * 0.3, 140, horizon - h * 0.3}, 260, QColor(150, 155, 165));
    paintWater(p, r, {0, horizon, w, h - horizon}, QColor(70, 85, 90), QColor(25, 35, 40), 150);
    // Whitecaps on the rough sea.
    for (int i = 0; i < 90; ++i) {
        const double u = r.uniform();
        // As with the sun path, u² crowds the caps toward the horizon while their size grows from
        // 4 to 34. Each is an open quadratic arc with no fill.
        const double y = horizon + (h - horizon) * u * u;
        const double size = 4 + 30 * u;
        QPainterPath cap;
        const double x = r.uniform() * w;
        cap.moveTo(x - size, y);
        cap.quadTo(x, y - size * 0.35, x + size, y);
        p.setPen(QPen(QColor(235, 240, 240, 180), 1 + 2 * u));
        p.setBrush(Qt::NoBrush);
        p.drawPath(cap);
    }
    paintRain(p, r, {0, 0, w, h}, 300, QColor(200, 205, 215));
}

void dropsOnGlass(QPainter& p, Random& r) {
    const double w = p.window().width(), h = p.window().height();
    // The blurred garden behind the pane.
    paintGradient(p, {0, 0, w, h}, {{0, QColor(90, 110, 120)}, {1, QColor(50, 80, 60)}});
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        const QPointF at(r.uniform() * w, r.uniform() * h);
        const double radius = r.range(40, 120);
        // Each blob fades to full transparency at its radius, which blurs the garden with no blur
        // pass.
        QRadialGradient blob(at, radius);
        blob.setColorAt(0, QColor(60 + r.integer(0, 60), 110 + r.integer(0, 60), 70, 110));
        blob.setColorAt(1, QColor(60, 110, 70, 0));
        p.setBrush(blob);
        p.drawEllipse(at, radius, radius);
    }
    for (int i = 0; i < 140; ++i) {
        const QPointF at(r.uniform() * w, r.uniform() * h);
        // u² biases toward small drops, from 3 to 19. Only a uniform draw above 0.75 passes the
        // radius-12 test below.
        const double radius = std::pow(r.uniform(), 2.0) * 16 + 3;
        if (radius > 12) { // a big drop has run down and left a trail
            p.setPen(QPen(QColor(200, 220, 230, 60), radius * 0.6, Qt::SolidLine, Qt::RoundCap));
            // The trail runs upward from the drop and is drawn first, so the drop covers its lower
            // end.
            p.drawLine(at, at - QPointF(r.range(-5, 5), r.range(30, 120)));
        }
        paintDrop(p, at, radius, QColor(120, 150, 150));
    }
}

void dropsOnLeaf(QPainter& p, Random& r) {
    const double w = p.window().width(), h = p.window().height();
    paintGradient(p, {0, 0, w, h}, {{0, QColor(20, 40, 25)}, {1, QColor(10, 25, 15)}});
    QPainterPath leaf;
    // The two cubics go from the stalk at the lower left to the tip at (0.97w, 0.12h) and back.
    // The midrib is the straight line between those ends.
    leaf.moveTo(w * 0.05, h * 0.85);
    leaf.cubicTo(w * 0.2, h * 0.1, w * 0.8, h * 0.0, w * 0.97, h * 0.12);
    leaf.cubicTo(w * 0.85, h * 0.6, w * 0.4, h * 0.95, w * 0.05, h * 0.85);
    QLinearGradient green(0, 0, w, h);
    green.setColorAt(0, QColor(110, 180, 60));
    green.setColorAt(1, QColor(40, 110, 35));
    p.setPen(QPen(QColor(30, 70, 25), 3));
    p.setBrush(green);
    p.drawPath(leaf);
    p.setPen(QPen(QColor(170, 210, 120), 4));
    p.drawLine(QPointF(w * 0.05, h * 0.85), QPointF(w * 0.97, h * 0.12));
    for (int i = 0; i < 12; ++i) {
        // The veins start at u = 0.1, 0.17 … 0.87 along the midrib, each with one stroke up to the
        // left and one down to the right.
        const double u = 0.1 + 0.07 * i;
        const QPointF vein(w * (0.05 + 0.92 * u), h * (0.85 - 0.73 * u));
        p.setPen(QPen(QColor(150, 200, 110), 2));
        p.drawLine(vein, vein + QPointF(-40, -70));
        p.drawLine(vein, vein + QPointF(60, 40));
    }
    // The drops are clipped to the leaf. The rain after clipping is switched off covers the whole
    // picture.
    p.setClipPath(leaf);
    for (int i = 0; i < 60; ++i)
        paintDrop(p, {r.uniform() * w, r.uniform() * h}, r.range(4, 22), QColor(120, 190, 90));
    p.setClipping(false);
    paintRain(p, r, {0, 0, w, h}, 120, QColor(220, 235, 240));
}

void campFire(QPainter& p, Random& r) {
    const double w = p.window().width(), h = p.window().height();
    p.fillRect(QRectF(0, 0, w, h), QColor(10, 8, 15));
    // The dim sun centred at 0.7h serves as the fire's glow on the night air, behind the trees and
    // the ground.
    paintSun(p, {w * 0.5, h * 0.7}, 60, QColor(120, 50, 10, 200), QColor(80, 30, 10, 120), 5);
    paintGradient(p, {0, h * 0.78, w, h * 0.22}, {{0, QColor(40, 25, 15)}, {1, QColor(20, 12, 8)}});
    for (int i = 0; i < 8; ++i)
        paintTree(p, r, r.uniform() * w, h * 0.8, r.range(180, 300), QColor(15, 18, 15), true);
    // Stones ringing the fire, then crossed logs.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        // 6.283 is close to 2π, so the twelve stones stand 30° apart. They sit on an ellipse 130
        // across and 25 deep around (0.5w, 0.83h), flattened by perspective.
        const double angle = i / 12.0 * 6.283;
        p.setBrush(QColor(90, 80, 75).darker(100 + r.integer(0, 60)));
        p.drawEllipse(QPointF(w * 0.5 + std::cos(angle) * 130, h * 0.83 + std::sin(angle) * 25), 24,
                      14);
    }
    p.setPen(QPen(QColor(80, 50, 30), 22, Qt::SolidLine, Qt::RoundCap));
    // The two logs cross above the stone ring and are drawn before the flames, which rise over
    // them.
    p.drawLine(QPointF(w * 0.36, h * 0.86), QPointF(w * 0.62, h * 0.76));
    p.drawLine(QPointF(w * 0.64, h * 0.86), QPointF(w * 0.38, h * 0.76));
    for (int i = 0; i < 14; ++i)
        flame(p, {w * 0.5 + r.range(-70, 70), h * 0.82}, r.range(30, 70), r.range(90, 260),
              r.range(-30, 30));
    for (int i = 0; i < 60; ++i) { // sparks rising
        p.setPen(QPen(QColor(255, 180 + r.integer(0, 60), 60), r.range(1.5, 3)));
        p.drawPoint(QPointF(w * 0.5 + r.range(-110, 110), h * r.range(0.1, 0.6)));
    }
}

} // namespace soundkit
