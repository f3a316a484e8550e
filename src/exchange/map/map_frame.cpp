#include "exchange/map/map_frame.h"

#include "geo/plane_clip.h"

#include <algorithm>

namespace {

// Plane units are Earth radii (6371 km).
constexpr double smallestHalfSpan = 0.04; // about 250 km each way: the home area
constexpr double widestSpan = 0.95;       // about 6000 km: Europe from Ireland to the Urals
constexpr double tallestSpan = 0.8;       // about 5000 km: Europe from Crete to the North Cape
constexpr double marginPart = 0.12;       // of the span, on every side
constexpr double flattest = 0.6;          // height to width
constexpr double tallest = 1.2;

AzimuthalProjection centredProjection(std::span<const GeoPoint> points)
{
    return AzimuthalProjection(sphericalMiddle(points).value_or(GeoPoint{}));
}

// Widens [low, high] about its middle to at least span, or narrows it to at most span.
void setSpan(double& low, double& high, double span)
{
    const double middle = (low + high) / 2;
    low = middle - span / 2;
    high = middle + span / 2;
}

PlaneBounds boundsOf(const AzimuthalProjection& projection, std::span<const GeoPoint> points)
{
    PlaneBounds bounds;
    for (const GeoPoint& point : points)
        if (const auto p = projection.project(point))
            bounds.add(*p);
    return bounds;
}

// The bounds with a margin, within the smallest and largest spans a map shows.
PlaneBox framedBox(const PlaneBounds& bounds)
{
    PlaneBox box = bounds.box();
    const double margin = marginPart * std::max(box.width(), box.height());
    double width = std::clamp(box.width() + 2 * margin, 2 * smallestHalfSpan, widestSpan);
    double height = std::clamp(box.height() + 2 * margin, 2 * smallestHalfSpan, tallestSpan);
    // A page neither a strip nor a tower: the short side grows.
    width = std::max(width, height / tallest);
    height = std::max(height, width * flattest);
    setSpan(box.minX, box.maxX, width);
    setSpan(box.minY, box.maxY, height);
    return box;
}

} // namespace

void PlaneBounds::add(PlanePoint p)
{
    box_.minX = std::min(box_.minX, p.x);
    box_.maxX = std::max(box_.maxX, p.x);
    box_.minY = std::min(box_.minY, p.y);
    box_.maxY = std::max(box_.maxY, p.y);
}

PlaneBox PlaneBounds::box() const
{
    return box_.minX > box_.maxX ? PlaneBox{} : box_;
}

MapFrame::MapFrame(std::span<const GeoPoint> points, double width) : MapFrame(centredProjection(points), points, width)
{
}

MapFrame::MapFrame(const AzimuthalProjection& projection, std::span<const GeoPoint> points, double width)
    : MapFrame(projection, boundsOf(projection, points), width)
{
}

MapFrame::MapFrame(const AzimuthalProjection& projection, const PlaneBounds& bounds, double width)
    : projection_(projection), box_(framedBox(bounds)), scale_(width / box_.width())
{
}

std::optional<MapPoint> MapFrame::place(GeoPoint point) const
{
    const auto p = projection_.project(point);
    if (!p)
        return std::nullopt;
    return placePlane(*p);
}

MapPoint MapFrame::placePlane(PlanePoint point) const
{
    return {(point.x - box_.minX) * scale_, (box_.maxY - point.y) * scale_};
}

bool MapFrame::inside(MapPoint point) const
{
    return point.x >= 0 && point.y >= 0 && point.x <= width() && point.y <= height();
}

void MapFrame::addLine(std::span<const GeoPoint> line, std::vector<MapLine>& out) const
{
    // The world's outline is mostly far from the view: stretches of this many segments that lie
    // wholly outside it are passed over unprojected. Their segments would each have been cut
    // away, ending the piece before them, so a break in the run leaves the same pieces.
    constexpr std::size_t stretch = 16;
    std::vector<std::vector<PlanePoint>> pieces;
    std::vector<PlanePoint> run;
    const auto clipRun = [&] {
        clipPolyline(run, box_, pieces);
        run.clear();
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (const auto p = projection_.project(line[i]))
            run.push_back(*p);
        else
            clipRun();
        const std::size_t last = std::min(i + stretch, line.size() - 1);
        if (i % stretch == 0 && last > i && projection_.projectsOutside(line.subspan(i, last - i + 1), box_)) {
            clipRun();
            i = last - 1; // the stretch's last point begins the next run
        }
    }
    clipRun();
    for (const auto& piece : pieces) {
        MapLine& placed = out.emplace_back();
        placed.reserve(piece.size());
        for (const PlanePoint& p : piece)
            placed.push_back(placePlane(p));
    }
}
