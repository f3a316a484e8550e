#include "geo/great_circle.h"

#include <algorithm>
#include <cmath>

std::vector<GeoPoint> greatCirclePath(GeoPoint a, GeoPoint b)
{
    const SpacePoint u = unitVector(a);
    const SpacePoint v = unitVector(b);
    const double dot = std::clamp(u.dot(v), -1.0, 1.0);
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
        const SpacePoint p{wa * u.x + wb * v.x, wa * u.y + wb * v.y, wa * u.z + wb * v.z};
        path.push_back({std::atan2(p.y, p.x), std::asin(std::clamp(p.z, -1.0, 1.0))});
    }
    path.push_back(b);
    return path;
}
