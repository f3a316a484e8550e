#include "ui/map_picture.h"

#include "ui/qt_text.h"

#include <QPainter>

#include <cmath>

namespace {

QColor qtColour(MapColour colour, int alpha = 255)
{
    return QColor(colour.red, colour.green, colour.blue, alpha);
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

// A pen of a width on screen, whatever the zoom.
QPen screenPen(MapColour colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(qtColour(colour), width, style, Qt::RoundCap, Qt::RoundJoin);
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
        painter.setBrush(qtColour(mapStyle::squareFill(item.sample == KeySample::fewContacts ? 1 : 100, 100), 217));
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
    painter.drawText(at + QPointF(14, 4.5), toQt(item.text));
}

} // namespace

MapPicture::MapPicture(const ContestMap& map)
    : map_(map), coast_(path(map.coast)), borders_(path(map.borders)), fieldLines_(path(map.fieldLines)),
      squareLines_(path(map.squareLines)), bestDxPath_(path(map.bestDxPath))
{
    for (const MapSquare& square : map.squares)
        squares_ << polygon(square.outline);
    for (const MapStation& station : map.stations)
        (station.kind == StationKind::counted     ? stations_
         : station.kind == StationKind::duplicate ? duplicates_
                                                  : rejected_)
            << qtPoint(station.at);
}

void MapPicture::paint(QPainter& painter, double scale) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, map_.width, map_.pageHeight), qtColour(mapStyle::legendBackground));
    painter.save();
    painter.setClipRect(QRectF(0, 0, map_.width, map_.height));
    paintMap(painter);
    paintStations(painter, scale);
    painter.restore();
    painter.setPen(screenPen(mapStyle::text, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0, 0, map_.width, map_.height));
    paintLegend(painter, scale);
}

void MapPicture::paintMap(QPainter& painter) const
{
    painter.fillRect(QRectF(0, 0, map_.width, map_.height), qtColour(mapStyle::sea));
    painter.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < squares_.size(); ++i) {
        painter.setBrush(qtColour(map_.squares[static_cast<std::size_t>(i)].fill, 217));
        painter.drawPolygon(squares_[i]);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(screenPen(mapStyle::squareLine, 0.6));
    painter.drawPath(squareLines_);
    painter.setPen(screenPen(mapStyle::fieldLine, 1.1));
    painter.drawPath(fieldLines_);
    painter.setPen(screenPen(mapStyle::border, 0.8, Qt::DashLine));
    painter.drawPath(borders_);
    painter.setPen(screenPen(mapStyle::coast, 1));
    painter.drawPath(coast_);
    painter.setPen(qtColour(mapStyle::fieldLabel));
    painter.setFont(pixelFont(20, true));
    for (const MapLabel& label : map_.fieldLabels)
        painter.drawText(QRectF(label.at.x - 30, label.at.y - 15, 60, 30), Qt::AlignCenter, toQt(label.text));
    painter.setPen(screenPen(mapStyle::bestDx, 2));
    painter.drawPath(bestDxPath_);
}

void MapPicture::paintStations(QPainter& painter, double scale) const
{
    // Dots as round points of a screen-sized pen: one call per kind, however many stations.
    const auto points = [&](const QPolygonF& where, MapColour colour, double size) {
        painter.setPen(screenPen(colour, size));
        painter.drawPoints(where);
    };
    points(rejected_, mapStyle::rejected, 6);
    points(rejected_, {0xFF, 0xFF, 0xFF}, 3.4);
    points(duplicates_, {0xFF, 0xFF, 0xFF}, 6.2);
    points(duplicates_, mapStyle::duplicate, 5);
    points(stations_, {0xFF, 0xFF, 0xFF}, 7.2);
    points(stations_, mapStyle::station, 6);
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
        painter.drawText(qtPoint(map_.legendAt[i]), toQt(map_.legend[i]));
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
