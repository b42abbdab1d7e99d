// The images carried with the windows' design: the console's full-window picture (a calm
// landscape at dawn), the about picture (the program's emblem) and the recorder's button icons.
// The file names come from the program's design image table.
#include "paint_kit.h"
#include "scenes.h"

#include <QFont>
#include <QPainterPath>
#include <cmath>

namespace soundkit {
namespace {

// Paints back to front, each call covering what came before: a sky gradient over the top 60 % of
// the height, the sun, three hill bands, the trees, and last a nearer hill band at 85 % drawn over
// the trees' bases.
void consoleLandscape(QPainter& p, Random& r) {
    const double w = p.window().width(), h = p.window().height();
    paintGradient(
        p, {0, 0, w, h * 0.6},
        {{0, QColor(90, 110, 170)}, {0.7, QColor(230, 180, 160)}, {1, QColor(250, 220, 180)}});
    paintSun(p, {w * 0.7, h * 0.52}, 30, QColor(255, 240, 200), QColor(255, 200, 150, 140), 4);
    paintHills(p, r, h * 0.55, 20, QColor(120, 120, 150), 2);
    paintHills(p, r, h * 0.62, 18, QColor(90, 110, 110), 3);
    paintHills(p, r, h * 0.72, 15, QColor(60, 95, 70), 2);
    // Twelve trees at random x across the width, with bases between 72 % and 80 % of the height
    // and sizes drawn from 50-110; the last argument is true for about four trees in ten.
    for (int i = 0; i < 12; ++i)
        paintTree(p, r, r.uniform() * w, h * r.range(0.72, 0.8), r.range(50, 110),
                  QColor(40, 75, 50), r.chance(0.4));
    paintHills(p, r, h * 0.85, 10, QColor(45, 80, 50), 2);
}

// Fills the square with grey, paints a gradient panel, centres a tree on it, then draws three open
// rings and the caption across the lower fifth.
void emblem(QPainter& p, Random& r) {
    const double w = p.window().width(), h = p.window().height();
    p.fillRect(QRectF(0, 0, w, h), QColor(64, 64, 64));
    paintGradient(p, {w * 0.1, h * 0.08, w * 0.8, h * 0.62},
                  {{0, QColor(60, 90, 160)}, {1, QColor(240, 190, 120)}});
    paintTree(p, r, w * 0.5, h * 0.68, h * 0.45, QColor(50, 110, 60));
    // Sound waves spreading from the tree.
    p.setBrush(Qt::NoBrush);
    // For h = 400 the radii are 80, 112 and 144 and the alphas 155, 110 and 65, so outer rings are
    // larger and fainter.
    for (int ring = 1; ring <= 3; ++ring) {
        p.setPen(QPen(QColor(255, 255, 255, 200 - ring * 45), 4));
        const double radius = h * (0.12 + ring * 0.08);
        // Qt arc angles are in sixteenths of a degree: this arc runs from 30° clockwise to −30° on
        // the right, and the next from 150° to 210° on the left, leaving the top and bottom of
        // each ring open.
        p.drawArc(QRectF(w * 0.5 - radius, h * 0.4 - radius, 2 * radius, 2 * radius), 30 * 16,
                  -60 * 16);
        p.drawArc(QRectF(w * 0.5 - radius, h * 0.4 - radius, 2 * radius, 2 * radius), 150 * 16,
                  60 * 16);
    }
    // The point size follows the height, so a 400-pixel image gets 36.
    QFont font("Liberation Sans", int(h * 0.09), QFont::Bold);
    p.setFont(font);
    p.setPen(QColor(240, 240, 240));
    p.drawText(QRectF(0, h * 0.72, w, h * 0.2), Qt::AlignCenter, "Sylvane Lite");
}

// Recorder button icons on the recorder's grey.
void iconBackground(QPainter& p) {
    p.fillRect(p.window(), QColor(192, 192, 192));
}

// Most icons are one filled shape with a darker outline of the same hue.
void iconBackground(QPainter& p, QColor outline, QColor fill) {
    // The pen and brush stay set on the painter, so the caller's next draw call uses them.
    iconBackground(p);
    p.setPen(QPen(outline, 1.5));
    p.setBrush(fill);
}

void recordIcon(QPainter& p, Random&) {
    iconBackground(p, QColor(120, 0, 0), QColor(220, 20, 20));
    p.drawEllipse(QPointF(16, 16), 10, 10);
}

void stopIcon(QPainter& p, Random&) {
    iconBackground(p, QColor(20, 20, 20), QColor(60, 60, 60));
    p.drawRect(QRectF(7, 7, 18, 18));
}

void playIcon(QPainter& p, Random&) {
    iconBackground(p, QColor(0, 70, 0), QColor(30, 150, 40));
    // Points right, from two left corners to a tip at mid-height.
    QPainterPath triangle;
    triangle.moveTo(9, 6);
    triangle.lineTo(26, 16);
    triangle.lineTo(9, 26);
    triangle.closeSubpath();
    p.drawPath(triangle);
}

void saveIcon(QPainter& p, Random&) {
    iconBackground(p, QColor(10, 20, 60), QColor(40, 70, 150));
    p.drawRect(QRectF(5, 5, 22, 22));
    // Later rectangles paint over the first: a lighter strip along the top edge and a lighter one
    // along the bottom.
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(9, 5, 14, 8));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(9, 17, 14, 10));
}

void resetIcon(QPainter& p, Random&) {
    iconBackground(p);
    p.setPen(QPen(QColor(20, 60, 140), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Starts at the top (90°) and sweeps 280° anticlockwise, leaving a gap to its right where the
    // arrowhead goes.
    p.drawArc(QRectF(7, 7, 18, 18), 90 * 16, 280 * 16);
    QPainterPath head;
    head.moveTo(16, 2);
    head.lineTo(22, 7);
    head.lineTo(16, 12);
    head.closeSubpath();
    // No pen, so the head is filled without an outline.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 60, 140));
    p.drawPath(head);
}

void helpIcon(QPainter& p, Random&) {
    iconBackground(p, QColor(20, 40, 120), QColor(60, 100, 200));
    p.drawEllipse(QPointF(16, 16), 12, 12);
    // Text is drawn with the pen, so this sets the colour of the question mark.
    p.setPen(QColor(255, 255, 255));
    p.setFont(QFont("Liberation Sans", 14, QFont::Bold));
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, "?");
}

// Every icon painter uses fixed coordinates inside this 32 × 32 square.
constexpr QSize kIcon{32, 32};

} // namespace

void addDesignImages(SceneTable& table) {
    // The console window is 9180 x 8700 twips; the about picture is square.
    table.push_back({"\\console.jpg", consoleLandscape, {640, 607}});
    table.push_back({"\\about.jpg", emblem, {400, 400}});
    table.push_back({"\\record.jpg", recordIcon, kIcon});
    table.push_back({"\\stop.jpg", stopIcon, kIcon});
    table.push_back({"\\play.jpg", playIcon, kIcon});
    table.push_back({"\\save.jpg", saveIcon, kIcon});
    table.push_back({"\\reset.jpg", resetIcon, kIcon});
    table.push_back({"\\help.jpg", helpIcon, kIcon});
}

} // namespace soundkit
