// The icon is a list of filled shapes on a 256-unit square: a rounded night-blue tile, a crescent
// moon and stars, two hills, a fir tree and three arcs of sound spreading from it. Every shape is
// a plain filled path (the arcs are their own outlines), so the same list paints the PNGs through
// QPainter and writes the SVG as one <path> each, and the two can never drift apart.
#include "icon.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRegularExpression>
#include <QTextStream>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace soundkit {
namespace {

constexpr double kCanvas = 256;

struct Shape {
    QPainterPath path;
    QColor top;    // the colour at topY
    QColor bottom; // the colour at bottomY; equal to top for a flat fill
    double topY = 0;
    double bottomY = kCanvas;
};

QPainterPath tile() {
    QPainterPath path;
    path.addRoundedRect(QRectF(16, 16, 224, 224), 44, 44);
    return path;
}

QPainterPath circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// A hill whose ridge runs from (16, leftY) over a crest at (crestX, crestY) to (240, rightY),
// filled down to the tile's bottom and cut to the tile.
QPainterPath hill(double leftY, double crestX, double crestY, double rightY) {
    QPainterPath path(QPointF(0, leftY));
    path.cubicTo(crestX * 0.5, leftY, crestX * 0.6, crestY, crestX, crestY);
    path.cubicTo(crestX + (kCanvas - crestX) * 0.4, crestY, kCanvas * 0.85, rightY, kCanvas,
                 rightY);
    path.lineTo(kCanvas, kCanvas);
    path.lineTo(0, kCanvas);
    path.closeSubpath();
    return path.intersected(tile());
}

QPainterPath firTree(double x, double groundY, double height) {
    QPainterPath path;
    const double tiers = 3;
    for (int tier = 0; tier < tiers; ++tier) {
        const double top = groundY - height + tier * height * 0.22;
        const double base = top + height * 0.42;
        const double half = height * (0.16 + tier * 0.06);
        QPainterPath triangle(QPointF(x, top));
        triangle.lineTo(x + half, base);
        triangle.lineTo(x - half, base);
        triangle.closeSubpath();
        path = path.united(triangle);
    }
    QPainterPath trunk;
    trunk.addRect(QRectF(x - height * 0.05, groundY - height * 0.16, height * 0.1, height * 0.18));
    return path.united(trunk);
}

// An arc of sound around centre, from -spread to +spread degrees off the horizontal, as a filled
// outline with round ends.
QPainterPath soundArc(QPointF centre, double radius, double spread, double width) {
    QPainterPath arc;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    arc.arcMoveTo(box, -spread);
    arc.arcTo(box, -spread, 2 * spread);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(arc).simplified();
}

std::vector<Shape> iconShapes() {
    const QColor moonlight(0xf4, 0xec, 0xd0);
    std::vector<Shape> shapes;
    shapes.push_back({tile(), QColor(0x16, 0x2a, 0x4d), QColor(0x2b, 0x6e, 0x77), 16, 240});
    const QPainterPath moon = circle({194, 66}, 22).subtracted(circle({206, 56}, 19));
    shapes.push_back({moon, moonlight, moonlight});
    const std::tuple<double, double, double> stars[] = {
        {58, 52, 3.5}, {92, 38, 2.5}, {140, 44, 3}, {228, 104, 2.5}};
    for (const auto& [x, y, radius] : stars)
        shapes.push_back({circle({x, y}, radius), moonlight, moonlight});
    shapes.push_back(
        {hill(176, 170, 150, 166), QColor(0x3b, 0x7f, 0x5c), QColor(0x2c, 0x63, 0x48), 150, 240});
    shapes.push_back(
        {hill(206, 70, 188, 214), QColor(0x24, 0x52, 0x3a), QColor(0x17, 0x38, 0x28), 188, 240});
    shapes.push_back({firTree(70, 198, 118), QColor(0x12, 0x2e, 0x22), QColor(0x12, 0x2e, 0x22)});
    const QPointF source(92, 138);
    const double opacities[] = {1.0, 0.8, 0.6};
    for (int ring = 0; ring < 3; ++ring) {
        QColor colour = moonlight;
        colour.setAlphaF(opacities[ring]);
        shapes.push_back({soundArc(source, 42 + 24 * ring, 38, 11), colour, colour});
    }
    return shapes;
}

QBrush brushOf(const Shape& shape) {
    if (shape.top == shape.bottom) return shape.top;
    QLinearGradient gradient(0, shape.topY, 0, shape.bottomY);
    gradient.setColorAt(0, shape.top);
    gradient.setColorAt(1, shape.bottom);
    return gradient;
}

void writePng(const std::vector<Shape>& shapes, int size, const std::filesystem::path& file) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / kCanvas, size / kCanvas);
        for (const auto& shape : shapes)
            painter.fillPath(shape.path, brushOf(shape));
    }
    if (!image.save(QString::fromStdString(file.string()), "PNG"))
        throw std::runtime_error("cannot write " + file.string());
}

QString number(double value) {
    return QString::number(value, 'f', 2).remove(QRegularExpression("\\.?0+$"));
}

// The path's outline in SVG's path syntax: Qt keeps a cubic as its first control point followed
// by two data elements.
QString svgPathData(const QPainterPath& path) {
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto e = path.elementAt(i);
        const QString point = number(e.x) + "," + number(e.y);
        if (e.isMoveTo())
            d += (i ? "Z M" : "M") + point;
        else if (e.isLineTo())
            d += " L" + point;
        else if (e.isCurveTo())
            d += " C" + point;
        else
            d += " " + point;
    }
    return d + " Z";
}

QString svgColour(const QColor& colour, const char* attribute) {
    QString text = QString(" %1=\"%2\"").arg(attribute, colour.name(QColor::HexRgb));
    if (colour.alpha() < 255)
        text += QString(" %1-opacity=\"%2\"").arg(attribute, number(colour.alphaF()));
    return text;
}

QString svgGradient(const Shape& shape, const QString& id) {
    return QString("    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" "
                   "y1=\"%2\" x2=\"0\" y2=\"%3\">\n      <stop offset=\"0\"%4/>\n"
                   "      <stop offset=\"1\"%5/>\n    </linearGradient>\n")
        .arg(id, number(shape.topY), number(shape.bottomY), svgColour(shape.top, "stop-color"),
             svgColour(shape.bottom, "stop-color"));
}

void writeSvg(const std::vector<Shape>& shapes, const std::filesystem::path& file) {
    QString defs, paths;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Shape& shape = shapes[i];
        QString fill;
        if (shape.top == shape.bottom) {
            fill = svgColour(shape.top, "fill");
        } else {
            const QString id = QString("shade%1").arg(i);
            defs += svgGradient(shape, id);
            fill = QString(" fill=\"url(#%1)\"").arg(id);
        }
        const char* rule = shape.path.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero";
        paths += QString("  <path fill-rule=\"%1\"%2 d=\"%3\"/>\n")
                     .arg(rule, fill, svgPathData(shape.path));
    }
    QFile out(QString::fromStdString(file.string()));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + file.string());
    QTextStream svg(&out);
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 256 256\">\n  <defs>\n"
        << defs << "  </defs>\n"
        << paths << "</svg>\n";
    svg.flush();
    if (svg.status() != QTextStream::Ok || !out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

std::vector<PictureJob> iconJobs(const std::filesystem::path& folder) {
    const auto icons = folder / "icons";
    std::vector<PictureJob> jobs;
    jobs.push_back({"icon.svg", [icons] {
                        std::filesystem::create_directories(icons);
                        writeSvg(iconShapes(), icons / "icon.svg");
                        return std::string("icon.svg");
                    }});
    for (int size : kIconSizes) {
        const std::string name = "icon-" + std::to_string(size) + ".png";
        jobs.push_back({name, [icons, size, name] {
                            std::filesystem::create_directories(icons);
                            writePng(iconShapes(), size, icons / name);
                            return name + "  " + std::to_string(size) + "x" + std::to_string(size);
                        }});
    }
    return jobs;
}

} // namespace soundkit
