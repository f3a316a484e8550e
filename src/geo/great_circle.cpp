#include "geo/great_circle.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Vector = std::array<double, 3>;

Vector unitVector(GeoPoint p)
{
    return {std::cos(p.latitude) * std::cos(p.longitude), std::cos(p.latitude) * std::sin(p.longitude),
            std::sin(p.latitude)};
}

} // namespace

std::vector<GeoPoint> greatCirclePath(GeoPoint a, GeoPoint b)
{
    const Vector u = unitVector(a);
    const Vector v = unitVector(b);
    const double dot = std::clamp(u[0] * v[0] + u[1] * v[1] + u[2] * v[2], -1.0, 1.0);
    const double arc = std::acos(dot);
    const int steps = std::max(1, static_cast<int>(std::ceil(arc * 180 / M_PI)));
    std::vector<GeoPoint> path{a};
    const double sinArc = std::sin(arc);
    for (int i = 1; i < steps; ++i) {
        // Spherical interpolation; for antipodes any great circle is as short, and this one is
        // undefined, so the path stays a straight pair of ends.
        if (sinArc < 1e-9)
            break;
        const double t = static_cast<double>(i) / steps;
        const double wa = std::sin((1 - t) * arc) / sinArc;
        const double wb = std::sin(t * arc) / sinArc;
        const Vector p{wa * u[0] + wb * v[0], wa * u[1] + wb * v[1], wa * u[2] + wb * v[2]};
        path.push_back({std::atan2(p[1], p[0]), std::asin(std::clamp(p[2], -1.0, 1.0))});
    }
    path.push_back(b);
    return path;
}
