#pragma once
// What part of the world a map shows and how it lies on the page: a projection centred on the
// points to show, the box of its plane that holds them with a margin (no smaller than a home
// area, no larger than Europe), and the scale that makes that box the map's width in pixels.

#include "exchange/map/map_geometry.h"
#include "geo/map_projection.h"

#include <optional>
#include <span>
#include <vector>

// The least box holding the points added; empty (and taken as a point at 0, 0) until one is.
class PlaneBounds {
public:
    void add(PlanePoint p);
    PlaneBox box() const;

private:
    PlaneBox box_{1e9, 1e9, -1e9, -1e9};
};

class MapFrame {
public:
    // Frames points (at least one) on a map width pixels wide.
    MapFrame(std::span<const GeoPoint> points, double width);
    // Frames the points that bounds holds, as projection (centred on their sphericalMiddle) put
    // them on its plane: for points projected already.
    MapFrame(const AzimuthalProjection& projection, const PlaneBounds& bounds, double width);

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
    MapFrame(const AzimuthalProjection& projection, std::span<const GeoPoint> points, double width);

    AzimuthalProjection projection_;
    PlaneBox box_;
    double scale_ = 1;
};
