#pragma once
// A contest map as Qt paints it: the shapes turned into painter paths once, then drawn at any
// zoom with lines and markers kept the same size on screen. The window's Map view and its PNG
// export draw through it.

#include "ui/core.h"
#include "ui/map_dots.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPolygonF>

#include <string>
#include <vector>

class QPainter;

class MapPicture {
public:
    explicit MapPicture(const ContestMap& map);

    // Paints the page (map and legend) in the map's pixels; the painter's transform places it,
    // and scale is how many screen pixels one map pixel takes. Only what lies in the painter's
    // clip is drawn, and it is drawn as it would be without the clip.
    void paint(QPainter& painter, double scale) const;
    const ContestMap& map() const { return map_; }

private:
    void paintMap(QPainter& painter, const QRectF& shown, double scale) const;
    void paintStations(QPainter& painter, const QRectF& shown, double scale) const;
    void paintLegend(QPainter& painter, double scale) const;

    const ContestMap& map_;
    QPainterPath coast_, squareLines_, bestDxPath_;
    std::vector<QPainterPath> fieldLines_; // in short runs, which the painter strokes far faster
    struct SquareShape {
        QPolygonF outline;
        QRectF bounds;
        QColor shade;
        std::string field;
    };
    std::vector<SquareShape> squares_; // the worked squares, by field and shade
    // The stations' dots, one kind of station each, in drawing order.
    struct DotKind {
        QPolygonF where;
        DotSprite rim, fill; // the dot's outer disc and the one drawn over it
    };
    std::vector<DotKind> dots_;
};

// The whole page as an image, one map pixel to one image pixel.
QImage mapImage(const ContestMap& map);
