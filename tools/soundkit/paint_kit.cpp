// The brushes. Shapes are antialiased; colours vary a little per stroke so nothing looks stamped.
#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace soundkit {

// The gradient runs from the rect's top-left to its bottom-left corner, so stop 0 is the top edge,
// stop 1 the bottom edge, and the colour never changes across x.
void paintGradient(QPainter& p, const QRectF& rect, Stops stops) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    for (const auto& [at, colour] : stops)
        gradient.setColorAt(at, colour);
    p.fillRect(rect, gradient);
}

// The gradient is set in painter coordinates rather than the shape's own bounds, so several shapes
// given the same top and bottom share one shading; beyond that span Qt's default padding repeats
// the end colours.
void paintShape(QPainter& p, const QPainterPath& shape, double top, double bottom, Stops stops) {
    QLinearGradient gradient(0, top, 0, bottom);
    for (const auto& [at, colour] : stops)
        gradient.setColorAt(at, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawPath(shape);
}

// Stops are fractions of the gradient's radius, radius * glow: solid core out to the disc itself,
// the halo colour by 1.3 disc radii, transparent at the edge. With the default glow 4 the stops
// fall at 0, 0.25, 0.325 and 1.
void paintSun(QPainter& p, QPointF centre, double radius, QColor core, QColor halo, double glow) {
    QRadialGradient gradient(centre, radius * glow);
    QColor clear = halo;
    clear.setAlpha(0);
    gradient.setColorAt(0, core);
    gradient.setColorAt(1.0 / glow, core);
    gradient.setColorAt(1.3 / glow, halo);
    gradient.setColorAt(1, clear);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(centre, radius * glow, radius * glow);
}

// Each of the 14 puffs takes four draws in a fixed order, so a generator in the same state paints
// the same cloud. The vertical offset range leans negative, which is upward in Qt, so puffs rise
// above centre more than they sink below it.
void paintCloud(QPainter& p, Random& random, QPointF centre, double width, QColor colour) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        const double w = width * random.range(0.25, 0.5);
        const QPointF at(centre.x() + random.range(-0.4, 0.4) * width,
                         centre.y() + random.range(-0.12, 0.08) * width);
        // The gradient's radius is the ellipse's horizontal half-width, so the sides fade to
        // clear. The vertical half-height, w * 0.3, is 0.6 of that radius, where the solid colour
        // ends, so tops and bottoms stay crisp.
        QRadialGradient puff(at, w * 0.5);
        QColor edge = colour;
        edge.setAlpha(0);
        puff.setColorAt(0, colour);
        puff.setColorAt(0.6, colour);
        puff.setColorAt(1, edge);
        p.setBrush(puff);
        p.drawEllipse(at, w * 0.5, w * 0.3);
    }
}

// The three sine weights sum to 1, so the ridge stays within ridgeY plus or minus amplitude. That
// is why the shading starts at ridgeY - amplitude, the highest possible peak. The path runs from
// the bottom-left corner through 201 ridge points and closes along the bottom edge.
void paintHills(QPainter& p, Random& random, double ridgeY, double amplitude, QColor colour,
                int bumps) {
    const QRectF frame = p.window();
    QPainterPath path;
    path.moveTo(frame.left(), frame.bottom());
    const double phases[3] = {random.uniform() * 6.28, random.uniform() * 6.28,
                              random.uniform() * 6.28};
    for (int i = 0; i <= 200; ++i) {
        const double x = frame.left() + frame.width() * i / 200.0;
        const double u = i / 200.0;
        const double y = ridgeY - amplitude * (0.6 * std::sin(phases[0] + u * bumps * 3.1) +
                                               0.3 * std::sin(phases[1] + u * bumps * 7.3) +
                                               0.1 * std::sin(phases[2] + u * bumps * 17.0));
        path.lineTo(x, y);
    }
    path.lineTo(frame.right(), frame.bottom());
    path.closeSubpath();
    paintShape(p, path, ridgeY - amplitude, frame.bottom(),
               {{0, colour.lighter(115)}, {1, colour.darker(140)}});
}

// Bark gets one draw per tree, a darkening of 0 to 40 percent, whatever the kind.
void paintTree(QPainter& p, Random& random, double x, double groundY, double height, QColor crown,
               bool conifer) {
    p.setPen(Qt::NoPen);
    const QColor bark = QColor(70, 50, 35).darker(100 + random.integer(0, 40));
    if (conifer) {
        p.setBrush(bark);
        p.drawRect(
            QRectF(x - height * 0.03, groundY - height * 0.15, height * 0.06, height * 0.15));
        // Tier 0 is the tip, reaching the full height with its base at 0.58 of it. Each later tier
        // starts 0.15 lower, reaches 0.12 lower, spreads 0.05 wider and is 8 percent darker. Tier
        // 4 spans 0.4 down to 0.1 of the height with a half-width of 0.32, and each tier is drawn
        // over the one above it.
        for (int tier = 0; tier < 5; ++tier) {
            const double top = groundY - height * (1.0 - tier * 0.15);
            const double bottom = groundY - height * (0.1 + (4 - tier) * 0.12);
            const double half = height * (0.12 + tier * 0.05);
            QPainterPath tierPath;
            tierPath.moveTo(x, top);
            tierPath.lineTo(x + half, bottom);
            tierPath.lineTo(x - half, bottom);
            tierPath.closeSubpath();
            p.setBrush(crown.darker(100 + tier * 8));
            p.drawPath(tierPath);
        }
        return;
    }
    p.setBrush(bark);
    QPainterPath trunk;
    trunk.moveTo(x - height * 0.05, groundY);
    trunk.lineTo(x - height * 0.025, groundY - height * 0.55);
    trunk.lineTo(x + height * 0.025, groundY - height * 0.55);
    trunk.lineTo(x + height * 0.05, groundY);
    p.drawPath(trunk);
    for (int i = 0; i < 22; ++i) {
        const double r = height * random.range(0.12, 0.22);
        const QPointF at(x + random.range(-0.28, 0.28) * height,
                         groundY - height * random.range(0.5, 0.9));
        QColor leaf = crown;
        leaf = leaf.lighter(85 + random.integer(0, 40));
        p.setBrush(leaf);
        p.drawEllipse(at, r, r * 0.85);
    }
}

void paintWater(QPainter& p, Random& random, const QRectF& rect, QColor top, QColor bottom,
                int ripples) {
    paintGradient(p, rect, {{0, top}, {1, bottom}});
    for (int i = 0; i < ripples; ++i) {
        // Squaring the depth crowds ripples toward the top, read as far away. Length and pen width
        // grow with depth: a depth of 0.5 lands a quarter of the way down with a pen 2 wide.
        const double depth = random.uniform();
        const double y = rect.top() + rect.height() * depth * depth;
        const double length = rect.width() * random.range(0.03, 0.15) * (0.3 + depth);
        const double x = rect.left() + random.uniform() * rect.width();
        QColor stroke = random.chance(0.5) ? QColor(255, 255, 255, 40 + random.integer(0, 40))
                                           : QColor(0, 0, 30, 30 + random.integer(0, 30));
        p.setPen(QPen(stroke, 1.0 + depth * 2.0));
        p.drawLine(QPointF(x, y), QPointF(x + length, y));
    }
}

void paintRain(QPainter& p, Random& random, const QRectF& rect, int streaks, QColor colour) {
    for (int i = 0; i < streaks; ++i) {
        const QPointF from(rect.left() + random.uniform() * rect.width(),
                           rect.top() + random.uniform() * rect.height());
        const double length = random.range(12, 30);
        QColor c = colour;
        c.setAlpha(40 + random.integer(0, 80));
        p.setPen(QPen(c, random.range(0.6, 1.5)));
        // Each streak drifts left by a fifth of its length as it falls. Its start may lie anywhere
        // in rect, so it can run past the bottom edge.
        p.drawLine(from, from + QPointF(-length * 0.2, length));
    }
}

void paintDrop(QPainter& p, QPointF centre, double radius, QColor tint) {
    // Offsetting the gradient's centre down and right puts the light side low right and the
    // darkest shade on the upper-left rim.
    QRadialGradient lens(centre + QPointF(radius * 0.2, radius * 0.3), radius);
    lens.setColorAt(0, tint.lighter(160));
    lens.setColorAt(0.7, tint);
    lens.setColorAt(1, tint.darker(250));
    p.setPen(QPen(QColor(0, 0, 0, 90), 1.2));
    p.setBrush(lens);
    p.drawEllipse(centre, radius, radius * 1.08);
    // The pen is cleared so the highlight gets no dark rim.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 0.22, radius * 0.16);
}

} // namespace soundkit
