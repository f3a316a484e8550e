#pragma once
// What part of the world a map shows and how it lies on the page: a projection centred on the
// points to show, the box of its plane that holds them with a margin (no smaller than a home
// area, no larger than Europe), and the scale that makes that box the map's width in pixels.

#include "exchange/map/map_geometry.h"
#include "geo/map_projection.h"

#include <optional>
#include <span>
#include <vector>

class MapFrame {
public:
    // Frames points (at least one) on a map width pixels wide.
    MapFrame(std::span<const GeoPoint> points, double width);

    const AzimuthalProjection& projection() const { return projection_; }
    const PlaneBox& box() const { return box_; }
    double width() const { return box_.width() * scale_; }
    double height() const { return box_.height() * scale_; }

    // Where a point of the sphere lies on the page (y down); nothing when it is on the far side
    // of the globe. It may lie outside the map.
    std::optional<MapPoint> place(GeoPoint point) const;
    MapPoint placePlane(PlanePoint point) const;
    bool inside(MapPoint point) const;
    // The parts of a line on the sphere that the map shows, as page lines appended to out.
    void addLine(std::span<const GeoPoint> line, std::vector<MapLine>& out) const;

private:
    AzimuthalProjection projection_;
    PlaneBox box_;
    double scale_ = 1;
};
