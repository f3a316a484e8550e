#include "ui/map_picture.h"

#include "ui/qt_text.h"

#include <QPainter>

#include <cmath>
#include <map>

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
    painter.drawText(at + QPointF(14, 4.5), toQt(item.text));
}

} // namespace

MapPicture::MapPicture(const ContestMap& map)
    : map_(map), coast_(path(map.coast)), borders_(path(map.borders)), fieldLines_(path(map.fieldLines)),
      squareLines_(path(map.squareLines)), bestDxPath_(path(map.bestDxPath))
{
    // One path for each shade, and the shade laid over the sea beforehand: the squares lie
    // on nothing else, and opaque fills of a few paths cost a fraction of blended ones of
    // hundreds of squares.
    std::map<QRgb, QPainterPath> shades;
    for (const MapSquare& square : map.squares)
        shades[over(square.fill, squareOpacity, mapStyle::sea).rgb()].addPolygon(polygon(square.outline));
    for (auto& [colour, squares] : shades)
        squares_.push_back({QColor::fromRgba(colour), std::move(squares)});
    QPolygonF counted, duplicates, rejected;
    for (const MapStation& station : map.stations)
        (station.kind == StationKind::counted     ? counted
         : station.kind == StationKind::duplicate ? duplicates
                                                  : rejected)
            << qtPoint(station.at);
    // Rejected under duplicates under counted stations.
    dots_ = {{rejected, disc(mapStyle::rejected, 6), disc({0xFF, 0xFF, 0xFF}, 3.4)},
             {duplicates, disc({0xFF, 0xFF, 0xFF}, 6.2), disc(mapStyle::duplicate, 5)},
             {counted, disc({0xFF, 0xFF, 0xFF}, 7.2), disc(mapStyle::station, 6)}};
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
    for (const auto& [colour, squares] : squares_)
        painter.fillPath(squares, colour);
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
    // Tens of thousands of dots: each is a copy of a disc drawn once, placed on whole screen
    // pixels, and only where the screen shows it; stroking each as a round point takes many
    // frames. All rims of a kind go first, so that dots close together merge.
    const QTransform toScreen = painter.worldTransform();
    const QRectF screen = QRectF(painter.viewport()).adjusted(-dotSize, -dotSize, dotSize, dotSize);
    const auto discs = [&](const QPolygonF& where, const QImage& disc) {
        const QPointF middle(disc.width() / 2.0, disc.height() / 2.0);
        for (const QPointF& at : where)
            if (const QPointF on = toScreen.map(at); screen.contains(on))
                painter.drawImage((on - middle).toPoint(), disc);
    };
    painter.save();
    painter.resetTransform();
    for (const DotKind& kind : dots_) {
        discs(kind.where, kind.rim);
        discs(kind.where, kind.fill);
    }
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
