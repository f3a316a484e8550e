/*
 * Derives an ellipsoid's constants from its two axes and sums a series in n, up to the third
 * power, for the length of a meridian arc and for its slope.
 */
#include "geo/ellipsoid.h"

#include "geo/position.h"

#include <cmath>

namespace {

constexpr double AIRY_A = 6377563.396;
constexpr double AIRY_B = 6356256.910;
constexpr double NATIONAL_GRID_SCALE = 0.9996012717;

} // namespace

ellipsoid setEllipsoid(std::int8_t kind)
{
    const double scale = kind == POS_NGR ? NATIONAL_GRID_SCALE : 1.0;
    ellipsoid e;
    // Scaling both axes alike stretches lengths but leaves the ratios e2, n and ep2 unchanged.
    e.A = AIRY_A * scale;
    e.B = AIRY_B * scale;
    e.e2 = (e.A * e.A - e.B * e.B) / (e.A * e.A);
    e.n = (e.A - e.B) / (e.A + e.B);
    e.n2 = e.n * e.n;
    e.n3 = e.n2 * e.n;
    e.ep2 = (e.A * e.A - e.B * e.B) / (e.B * e.B);
    return e;
}

double ellipsoid::meridianArc(double phi) const
{
    return B * phi + B * ((n + 5.0 / 4 * n2 + 5.0 / 4 * n3) * phi -
                          (3 * n + 3 * n2 + 21.0 / 8 * n3) * std::sin(phi) * std::cos(phi) +
                          15.0 / 8 * (n2 + n3) * std::sin(2 * phi) * std::cos(2 * phi) -
                          35.0 / 24 * n3 * std::sin(3 * phi) * std::cos(3 * phi));
}

double ellipsoid::meridianArcRate(double phi) const
{
    // Must stay the term-by-term derivative of meridianArc, because tmToGeo divides by it in its
    // Newton step.
    return B * ((1 + n + 5.0 / 4 * (n2 + n3)) - 3 * (n + n2 + 7.0 / 8 * n3) * std::cos(2 * phi) +
                15.0 / 4 * (n2 + n3) * std::cos(4 * phi) - 35.0 / 8 * n3 * std::cos(6 * phi));
}
