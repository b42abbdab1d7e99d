// Scenes on land: the fence in an English field, the country lane, sheep on a hillside, autumn
// leaves and the wood at sunset.
#include "paint_kit.h"
#include "scenes.h"

#include <QPainterPath>
#include <cmath>

namespace soundkit {
namespace {

const QColor kGrass(84, 140, 58);
const Stops kDaySky{
    {0, QColor(70, 130, 210)}, {0.7, QColor(160, 200, 235)}, {1, QColor(215, 230, 240)}};

// A fair-weather sky down to `bottom` with a single cloud in it.
void skyWithCloud(QPainter& p, Random& r, double bottom, QPointF cloud, double cloudWidth,
                  int cloudAlpha) {
    paintGradient(p, QRectF(0, 0, p.window().width(), bottom), kDaySky);
    paintCloud(p, r, cloud, cloudWidth, QColor(255, 255, 255, cloudAlpha));
}

// Two mirrored cubics close a pointed leaf from the origin to its tip at (length, 0). It is widest
// about a third of the way along. Callers translate and rotate the painter to place it.
QPainterPath leafShape(double length) {
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(length * 0.3, -length * 0.35, length * 0.8, -length * 0.25, length, 0);
    leaf.cubicTo(length * 0.8, length * 0.25, length * 0.3, length * 0.35, 0, 0);
    return leaf;
}

} // namespace

void fenceField(QPainter& p, Random& r) {
    const double w = p.window().width(), h = p.window().height();
    // The sky fills the top half. Hills painted later at 0.47h and 0.55h lie over its lower edge,
    // so no gap shows at the horizon.
    paintGradient(p, {0, 0, w, h * 0.5}, kDaySky);
    for (int i = 0; i < 4; ++i)
        paintCloud(p, r, {r.range(0.1, 0.9) * w, r.range(0.08, 0.3) * h}, r.range(120, 200),
                   QColor(255, 255, 255, 210));
    paintHills(p, r, h * 0.47, 14, QColor(100, 140, 80), 3);
    for (int i = 0; i < 9; ++i)
        paintTree(p, r, r.uniform() * w, h * 0.5, r.range(35, 60), QColor(50, 95, 45));
    // Painting order sets depth: the far hills, then the trees, then the nearer grassy slope over
    // them.
    paintHills(p, r, h * 0.55, 8, kGrass, 2);
    // Grass blades in the foreground.
    for (int i = 0; i < 900; ++i) {
        const double x = r.uniform() * w, y = h * (0.6 + 0.4 * r.uniform());
        p.setPen(QPen(kGrass.darker(90 + r.integer(0, 50)), 1.2));
        // The blade length is scaled by y/h, so nearer blades stand taller. At y = 0.6h a blade is
        // 2.4–7.2 tall; at the bottom edge it is 4–12.
        p.drawLine(QPointF(x, y), QPointF(x + r.range(-3, 3), y - r.range(4, 12) * (y / h)));
    }
    // A post-and-rail fence running from the front left into the field.
    const QColor wood(120, 90, 60);
    std::vector<QPointF> tops;
    for (int i = 0; i < 9; ++i) {
        // u = (i/8)^0.7 bunches the posts as they recede: i = 4 gives u ≈ 0.62. Across the run,
        // thickness falls from 16 to 4, height from 0.34h to 0.07h, and the base climbs from 0.95h
        // to 0.58h.
        const double u = std::pow(i / 8.0, 0.7);
        const double x = w * (0.05 + 0.9 * u);
        const double ground = h * (0.95 - 0.37 * u);
        const double tall = h * (0.34 - 0.27 * u);
        const double thick = 16 - 12 * u;
        p.setPen(Qt::NoPen);
        p.setBrush(wood.darker(100 + r.integer(0, 30)));
        p.drawRect(QRectF(x - thick / 2, ground - tall, thick, tall));
        // Each post's top is kept so the rails can be hung from it.
        tops.emplace_back(x, ground - tall);
    }
    for (double level : {0.1, 0.45, 0.8}) {
        QPainterPath rail;
        for (std::size_t i = 0; i < tops.size(); ++i) {
            const double u = std::pow(i / 8.0, 0.7);
            // The post height is recomputed with the same formula as above. Each rail sits `level`
            // of the post's height below its top, so the three levels give three rails. If the
            // post formula changes here but not above, the rails leave the posts.
            const QPointF at(tops[i].x(), tops[i].y() + h * (0.34 - 0.27 * u) * level);
            i == 0 ? rail.moveTo(at) : rail.lineTo(at);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(wood.lighter(110), 7, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(rail);
    }
}

void countryLane(QPainter& p, Random& r) {
    const double w = p.window().width(), h = p.window().height();
    skyWithCloud(p, r, h * 0.45, {w * 0.7, h * 0.12}, 220, 200);
    paintHills(p, r, h * 0.42, 12, QColor(110, 150, 90), 3);
    paintHills(p, r, h * 0.47, 6, kGrass, 2);
    // The lane narrowing to the horizon between its verges.
    QPainterPath lane;
    lane.moveTo(w * 0.22, h);
    lane.cubicTo(w * 0.45, h * 0.7, w * 0.42, h * 0.55, w * 0.5, h * 0.47);
    lane.lineTo(w * 0.53, h * 0.47);
    lane.cubicTo(w * 0.5, h * 0.55, w * 0.65, h * 0.7, w * 0.85, h);
    lane.closeSubpath();
    paintShape(p, lane, h * 0.47, h, {{0, QColor(150, 140, 125)}, {1, QColor(105, 95, 85)}});
    // Hedgerows and trees down both sides, larger as they come near.
    for (int i = 0; i < 14; ++i) {
        // Squaring u crowds the far trees near the horizon. At u = 0.5 a tree is 75 tall at
        // 0.625h; at u = 1 it is 210 tall at the bottom edge. The size × 0.2 offset pushes larger
        // trees outward, off the lane.
        const double u = i / 13.0;
        const double size = 30 + 180 * u * u;
        const double y = h * (0.5 + 0.5 * u * u);
        paintTree(p, r, w * (0.47 - 0.45 * u) - size * 0.2, y, size, QColor(55, 105, 45));
        paintTree(p, r, w * (0.56 + 0.45 * u) + size * 0.2, y, size, QColor(60, 110, 50));
    }
}

void sheepHill(QPainter& p, Random& r) {
    const double w = p.window().width(), h = p.window().height();
    skyWithCloud(p, r, h * 0.4, {w * 0.3, h * 0.1}, 200, 220);
    paintHills(p, r, h * 0.33, 20, QColor(95, 135, 75), 2);
    // A dry-stone wall along the hill, then the sheep, farther ones smaller and higher.
    paintHills(p, r, h * 0.45, 35, kGrass, 1);
    p.setPen(QPen(QColor(120, 115, 105), 5));
    // The wall runs slightly uphill from 0.52h at the left edge to 0.44h at the right.
    p.drawLine(QPointF(0, h * 0.52), QPointF(w, h * 0.44));
    for (int i = 0; i < 11; ++i) {
        // One draw sets both size and height. Depth 0 gives an 18-wide sheep at 0.55h; depth 1
        // gives a 63-wide sheep at 0.95h.
        const double depth = r.uniform();
        const double size = 18 + 45 * depth;
        const QPointF at(r.uniform() * w, h * (0.55 + 0.4 * depth));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 35, 30));
        // The legs are drawn before the body, so the wool puffs cover their tops. The head goes on
        // a randomly chosen side.
        for (double leg : {-0.3, -0.1, 0.15, 0.3})
            p.drawRect(QRectF(at.x() + leg * size, at.y(), size * 0.07, size * 0.35));
        const bool left = r.chance(0.5);
        p.drawEllipse(QPointF(at.x() + (left ? -0.55 : 0.55) * size, at.y() - size * 0.12),
                      size * 0.16, size * 0.12);
        // Nine overlapping puffs, each shaded a little differently, build the fleece.
        for (int puff = 0; puff < 9; ++puff) {
            p.setBrush(QColor(240, 236, 225).darker(100 + r.integer(0, 15)));
            p.drawEllipse(
                QPointF(at.x() + r.range(-0.35, 0.35) * size, at.y() - r.range(0, 0.2) * size),
                size * 0.2, size * 0.16);
        }
    }
}

void autumnLeaves(QPainter& p, Random& r) {
    const double w = p.window().width(), h = p.window().height();
    paintGradient(p, {0, 0, w, h}, {{0, QColor(70, 50, 35)}, {1, QColor(45, 32, 22)}});
    const QColor colours[] = {
        {200, 60, 30}, {230, 130, 30}, {240, 190, 50}, {170, 90, 40}, {150, 40, 30}};
    for (int i = 0; i < 260; ++i) {
        const double length = r.range(30, 80);
        // save and restore keep each leaf's translate and rotate from piling onto the next leaf's.
        p.save();
        p.translate(r.uniform() * w, r.uniform() * h);
        p.rotate(r.range(0, 360));
        const QColor c = colours[r.integer(0, 4)].darker(90 + r.integer(0, 40));
        p.setPen(QPen(c.darker(150), 1));
        p.setBrush(c);
        p.drawPath(leafShape(length));
        p.setPen(QPen(c.darker(170), 1.2));
        // The midrib starts a little behind the leaf's base, like a stalk, and stops short of the
        // tip.
        p.drawLine(QPointF(-length * 0.15, 0), QPointF(length * 0.9, 0));
        p.restore();
    }
}

void sunsetWood(QPainter& p, Random& r) {
    const double w = p.window().width(), h = p.window().height();
    paintGradient(p, {0, 0, w, h},
                  {{0, QColor(60, 40, 100)},
                   {0.45, QColor(220, 90, 60)},
                   {0.75, QColor(250, 180, 80)},
                   {1, QColor(255, 210, 120)}});
    paintSun(p, {w * 0.6, h * 0.7}, 40, QColor(255, 240, 180), QColor(255, 160, 60, 160), 3.5);
    const QColor silhouette(25, 15, 20);
    // The hills and trees share one silhouette colour, so they merge into a single dark mass
    // against the lit sky.
    paintHills(p, r, h * 0.85, 10, silhouette, 3);
    for (int i = 0; i < 16; ++i)
        paintTree(p, r, r.uniform() * w, h * (0.82 + 0.1 * r.uniform()), r.range(140, 320),
                  silhouette, r.chance(0.3));
}

} // namespace soundkit
