/*
 * Cuts a polyline segment by segment against a box and joins the visible parts into pieces.
 * clipSegment gives the visible stretch of one segment as fractions of its length; clipPolyline
 * extends the open piece with it or closes the piece where the line leaves the box.
 */
#include "geo/plane_clip.h"

namespace {

// Liang-Barsky: the part of segment a-b inside box as parameters t0..t1; false when none.
bool clipSegment(PlanePoint a, PlanePoint b, const PlaneBox& box, double& t0, double& t1)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - box.minX, box.maxX - a.x, a.y - box.minY, box.maxY - a.y};
    t0 = 0;
    t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        // Negative p enters across this side, positive p leaves. From (0, 0) to (4, 0) with x
        // limited to 1..3, t0 becomes 1/4 and t1 3/4.
        const double t = q[i] / p[i];
        if (p[i] < 0 && t > t0)
            t0 = t;
        else if (p[i] > 0 && t < t1)
            t1 = t;
        if (t0 > t1)
            return false;
    }
    return true;
}

PlanePoint along(PlanePoint a, PlanePoint b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

} // namespace

void clipPolyline(std::span<const PlanePoint> line, const PlaneBox& box, std::vector<std::vector<PlanePoint>>& pieces)
{
    std::vector<PlanePoint> piece;
    const auto finish = [&] {
        if (piece.size() >= 2)
            pieces.push_back(std::move(piece));
        piece.clear();
    };
    for (std::size_t i = 1; i < line.size(); ++i) {
        double t0 = 0, t1 = 0;
        if (!clipSegment(line[i - 1], line[i], box, t0, t1)) {
            finish();
            continue;
        }
        // With t0 at 0 the segment's start is already the open piece's last point, so it is not
        // added twice.
        if (piece.empty() || t0 > 0) {
            finish();
            piece.push_back(along(line[i - 1], line[i], t0));
        }
        piece.push_back(along(line[i - 1], line[i], t1));
        if (t1 < 1)
            finish();
    }
    finish();
}
