#include "ui/map_picture.h"

#include "ui/qt_text.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int squareOpacity = 217; // of 255, as the SVG map lays a worked square over the sea

QColor qtColour(MapColour colour, int alpha = 255)
{
    return QColor(colour.red, colour.green, colour.blue, alpha);
}

// A colour of an opacity (of 255) laid over another.
QColor over(MapColour top, int opacity, MapColour under)
{
    const auto mix = [&](int a, int b) { return (a * opacity + b * (255 - opacity) + 127) / 255; };
    return QColor(mix(top.red, under.red), mix(top.green, under.green), mix(top.blue, under.blue));
}

QPointF qtPoint(MapPoint point)
{
    return {point.x, point.y};
}

QPolygonF polygon(const MapLine& line)
{
    QPolygonF shape;
    shape.reserve(static_cast<qsizetype>(line.size()));
    for (const MapPoint& p : line)
        shape << qtPoint(p);
    return shape;
}

QPainterPath path(const std::vector<MapLine>& lines)
{
    QPainterPath shape;
    for (const MapLine& line : lines)
        shape.addPolygon(polygon(line));
    return shape;
}

// Lines cut into runs of a few points, each run ending where the next begins.
std::vector<QPainterPath> shortRuns(const std::vector<MapLine>& lines)
{
    constexpr std::size_t runPoints = 16;
    std::vector<QPainterPath> runs;
    for (const MapLine& line : lines)
        for (std::size_t first = 0; first + 1 < line.size(); first += runPoints - 1) {
            const std::size_t end = std::min(line.size(), first + runPoints);
            runs.emplace_back().addPolygon(polygon(MapLine(line.begin() + static_cast<std::ptrdiff_t>(first),
                                                           line.begin() + static_cast<std::ptrdiff_t>(end))));
        }
    return runs;
}

// Dashed lines as their dashes on the screen, laid out from each line's start whatever part of
// it is drawn: the painter's own dashes start afresh where it is cut by the clip, and so would
// shift as the map is drawn in parts.
QPainterPath screenDashes(const std::vector<MapLine>& lines, const QTransform& toScreen, const QRectF& shown)
{
    constexpr double dash = 4, gap = 2; // screen pixels
    QPainterPath dashes;
    for (const MapLine& line : lines) {
        double along = 0; // how far the line is in its pattern
        for (std::size_t i = 1; i < line.size(); ++i) {
            const QLineF part(toScreen.map(qtPoint(line[i - 1])), toScreen.map(qtPoint(line[i])));
            const double length = part.length();
            if (!QRectF(part.p1(), part.p2()).normalized().intersects(shown)) {
                along += length;
                continue;
            }
            for (double done = 0; done < length;) {
                const double phase = std::fmod(along, dash + gap);
                const double step = std::min(length - done, phase < dash ? dash - phase : dash + gap - phase);
                if (phase < dash) {
                    if (dashes.isEmpty() || dashes.currentPosition() != part.pointAt(done / length))
                        dashes.moveTo(part.pointAt(done / length));
                    dashes.lineTo(part.pointAt((done + step) / length));
                }
                done += step;
                along += step;
            }
        }
    }
    return dashes;
}

// A pen of a width on screen, whatever the zoom.
QPen screenPen(MapColour colour, double width)
{
    QPen pen(qtColour(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(true);
    return pen;
}

void dot(QPainter& painter, QPointF at, StationKind kind, double scale)
{
    const double r = (kind == StationKind::duplicate ? 2.5 : 3) / scale;
    if (kind == StationKind::rejected) {
        painter.setPen(screenPen(mapStyle::rejected, 1.4));
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setPen(screenPen({0xFF, 0xFF, 0xFF}, 0.6));
        painter.setBrush(qtColour(kind == StationKind::counted ? mapStyle::station : mapStyle::duplicate));
    }
    painter.drawEllipse(at, r, r);
}

void diamond(QPainter& painter, QPointF at, double scale)
{
    const double r = 7 / scale;
    painter.setPen(screenPen({0xFF, 0xFF, 0xFF}, 1.2));
    painter.setBrush(qtColour(mapStyle::home));
    painter.drawPolygon(QPolygonF{at + QPointF(0, -r), at + QPointF(r, 0), at + QPointF(0, r), at + QPointF(-r, 0)});
}

constexpr int dotSize = 8; // screen pixels, enough for the widest disc

// A filled circle of a diameter in screen pixels, in the middle of a dotSize square.
QImage disc(MapColour colour, double diameter)
{
    QImage image(dotSize, dotSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(qtColour(colour));
    painter.drawEllipse(QPointF(dotSize / 2.0, dotSize / 2.0), diameter / 2, diameter / 2);
    return image;
}

QFont pixelFont(double size, bool bold = false)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(static_cast<int>(size));
    font.setBold(bold);
    return font;
}

void keySample(QPainter& painter, const MapKeyItem& item, double scale)
{
    const QPointF at = qtPoint(item.at);
    const QRectF box(at - QPointF(8, 6), QSizeF(16, 12));
    switch (item.sample) {
    case KeySample::fewContacts:
    case KeySample::manyContacts:
        painter.setPen(Qt::NoPen);
        painter.setBrush(
            qtColour(mapStyle::squareFill(item.sample == KeySample::fewContacts ? 1 : 100, 100), squareOpacity));
        painter.drawRect(box);
        break;
    case KeySample::station:
        dot(painter, at, StationKind::counted, scale);
        break;
    case KeySample::duplicate:
        dot(painter, at, StationKind::duplicate, scale);
        break;
    case KeySample::rejected:
        dot(painter, at, StationKind::rejected, scale);
        break;
    case KeySample::home:
        diamond(painter, at, scale);
        break;
    case KeySample::bestDxPath:
        painter.setPen(screenPen(mapStyle::bestDx, 2));
        painter.drawLine(at - QPointF(8, 0), at + QPointF(8, 0));
        break;
    }
    painter.setPen(qtColour(mapStyle::text));
    painter.drawText(at + QPointF(14, 4.5), shownText(item.text));
}

} // namespace

MapPicture::MapPicture(const ContestMap& map)
    : map_(map), coast_(path(map.coast)), squareLines_(path(map.squareLines)), bestDxPath_(path(map.bestDxPath)),
      fieldLines_(shortRuns(map.fieldLines))
{
    // The shade laid over the sea beforehand: the squares lie on nothing else, and opaque fills
    // cost a fraction of blended ones. Squares of a shade in a field go in one path, whose
    // inner edges then leave no seams; they are few enough for the painter to fill in one sweep.
    for (const MapSquare& square : map.squares) {
        const QPolygonF outline = polygon(square.outline);
        squares_.push_back({outline, outline.boundingRect(), over(square.fill, squareOpacity, mapStyle::sea),
                            square.name.substr(0, 2)});
    }
    std::sort(squares_.begin(), squares_.end(), [](const SquareShape& a, const SquareShape& b) {
        return std::pair(a.field, a.shade.rgb()) < std::pair(b.field, b.shade.rgb());
    });
    QPolygonF counted, duplicates, rejected;
    for (const MapStation& station : map.stations)
        (station.kind == StationKind::counted     ? counted
         : station.kind == StationKind::duplicate ? duplicates
                                                  : rejected)
            << qtPoint(station.at);
    // Dots of one kind are all alike, so their order does not change the picture; top to bottom
    // they are stamped a few rows of pixels at a time rather than all over the screen.
    for (QPolygonF* kind : {&counted, &duplicates, &rejected})
        std::sort(kind->begin(), kind->end(),
                  [](QPointF a, QPointF b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    // Rejected under duplicates under counted stations.
    dots_ = {{rejected, DotSprite(disc(mapStyle::rejected, 6)), DotSprite(disc({0xFF, 0xFF, 0xFF}, 3.4))},
             {duplicates, DotSprite(disc({0xFF, 0xFF, 0xFF}, 6.2)), DotSprite(disc(mapStyle::duplicate, 5))},
             {counted, DotSprite(disc({0xFF, 0xFF, 0xFF}, 7.2)), DotSprite(disc(mapStyle::station, 6))}};
}

void MapPicture::paint(QPainter& painter, double scale) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, map_.width, map_.pageHeight), qtColour(mapStyle::legendBackground));
    painter.save();
    painter.setClipRect(QRectF(0, 0, map_.width, map_.height), Qt::IntersectClip);
    // What the screen shows of the map: only what lies there is drawn.
    const QRectF shown =
        painter.clipBoundingRect() & painter.worldTransform().inverted().mapRect(QRectF(painter.viewport()));
    paintMap(painter, shown, scale);
    paintStations(painter, shown, scale);
    painter.restore();
    painter.setPen(screenPen(mapStyle::text, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0, 0, map_.width, map_.height));
    paintLegend(painter, scale);
}

void MapPicture::paintMap(QPainter& painter, const QRectF& shown, double scale) const
{
    painter.fillRect(QRectF(0, 0, map_.width, map_.height), qtColour(mapStyle::sea));
    const double lineReach = 2 / scale; // the widest line's half width and an edge pixel
    const QRectF reach = shown.adjusted(-lineReach, -lineReach, lineReach, lineReach);
    painter.setPen(Qt::NoPen);
    QPainterPath group; // the squares on screen of one shade in one field
    for (std::size_t i = 0; i < squares_.size(); ++i) {
        const SquareShape& square = squares_[i];
        if (square.bounds.intersects(reach))
            group.addPolygon(square.outline);
        const bool last =
            i + 1 == squares_.size() || squares_[i + 1].field != square.field || squares_[i + 1].shade != square.shade;
        if (last && !group.isEmpty()) {
            painter.fillPath(group, square.shade);
            group.clear();
        }
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(screenPen(mapStyle::squareLine, 0.6));
    painter.drawPath(squareLines_);
    painter.setPen(screenPen(mapStyle::fieldLine, 1.1));
    for (const QPainterPath& run : fieldLines_)
        if (run.controlPointRect().intersects(reach))
            painter.drawPath(run);
    painter.save();
    const QTransform toScreen = painter.worldTransform();
    painter.resetTransform();
    painter.setPen(screenPen(mapStyle::border, 0.8));
    painter.drawPath(screenDashes(map_.borders, toScreen, toScreen.mapRect(reach)));
    painter.restore();
    painter.setPen(screenPen(mapStyle::coast, 1));
    painter.drawPath(coast_);
    painter.setPen(qtColour(mapStyle::fieldLabel));
    painter.setFont(pixelFont(20, true));
    for (const MapLabel& label : map_.fieldLabels)
        painter.drawText(QRectF(label.at.x - 30, label.at.y - 15, 60, 30), Qt::AlignCenter, shownText(label.text));
    painter.setPen(screenPen(mapStyle::bestDx, 2));
    painter.drawPath(bestDxPath_);
}

void MapPicture::paintStations(QPainter& painter, const QRectF& shown, double scale) const
{
    // Tens of thousands of dots, stamped into a layer that is laid over the map at once. All rims
    // of a kind go first, so that dots close together merge; each dot lies on whole screen pixels.
    const QTransform toScreen = painter.worldTransform();
    const QRect area = painter.viewport() & toScreen.mapRect(shown).toAlignedRect();
    if (area.isEmpty())
        return;
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    const QPointF middle = QPointF(dotSize, dotSize) / 2 + area.topLeft();
    const QRect reach = layer.rect().adjusted(1 - dotSize, 1 - dotSize, 0, 0); // dots that touch the layer
    // The dots lie top to bottom: those in the rows shown follow one another.
    const double top = shown.top() - dotSize / scale, bottom = shown.bottom() + dotSize / scale;
    std::vector<QPoint> topLefts;
    for (const DotKind& kind : dots_) {
        topLefts.clear();
        const auto above = [](QPointF at, double y) { return at.y() < y; };
        for (auto at = std::lower_bound(kind.where.begin(), kind.where.end(), top, above);
             at != kind.where.end() && at->y() <= bottom; ++at)
            if (const QPoint topLeft = (toScreen.map(*at) - middle).toPoint(); reach.contains(topLeft))
                topLefts.push_back(topLeft);
        kind.rim.stamp(layer, topLefts);
        kind.fill.stamp(layer, topLefts);
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(area.topLeft(), layer);
    painter.restore();
    for (const MapStation& station : map_.stations)
        if (station.bestDx) {
            painter.setPen(screenPen(mapStyle::bestDx, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(qtPoint(station.at), 7 / scale, 7 / scale);
        }
    if (map_.hasHome)
        diamond(painter, qtPoint(map_.home), scale);
}

void MapPicture::paintLegend(QPainter& painter, double scale) const
{
    for (std::size_t i = 0; i < map_.legend.size(); ++i) {
        painter.setFont(pixelFont(i == 0 ? 15 : 13, i == 0));
        painter.setPen(qtColour(mapStyle::text));
        painter.drawText(qtPoint(map_.legendAt[i]), shownText(map_.legend[i]));
    }
    painter.setFont(pixelFont(12));
    for (const MapKeyItem& item : map_.key)
        keySample(painter, item, scale);
}

QImage mapImage(const ContestMap& map)
{
    QImage image(static_cast<int>(std::ceil(map.width)), static_cast<int>(std::ceil(map.pageHeight)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    MapPicture(map).paint(painter, 1);
    return image;
}
