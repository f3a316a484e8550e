#pragma once
// The Airy 1830 ellipsoid, scaled for the kind of position being worked out, and the length
// of the meridian arc on it.

#include <cstdint>

struct ellipsoid {
    double A = 0;  // semi-major axis times scale, metres
    double B = 0;  // semi-minor axis times scale, metres
    double e2 = 0; // (A² − B²)/A²
    double n = 0;  // (A − B)/(A + B)
    double n2 = 0;
    double n3 = 0;
    double ep2 = 0; // (A² − B²)/B²

    // Meridian arc from the equator to latitude phi (radians), metres.
    double meridianArc(double phi) const;
    // Its derivative with respect to phi.
    double meridianArcRate(double phi) const;
};

// The constants for a position kind: the National Grid is scaled by its central scale factor,
// every other kind uses the ellipsoid as it is.
ellipsoid setEllipsoid(std::int8_t kind);
