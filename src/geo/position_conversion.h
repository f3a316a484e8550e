#pragma once
// The position conversion engine: reads a position in one text form and writes it in another,
// through latitude/longitude and transverse Mercator steps on the Airy ellipsoid. There is no
// datum shift: locators, latitude/longitude and the National Grid share the one ellipsoid.

#include "geo/ellipsoid.h"
#include "geo/position.h"

// Converts src (kind, text, offset, size) into the kind of dst: dst.lambda0 may name a central
// meridian to project on (0: the kind's own). Formats the result into dst.text at dst.offset and
// fills dst.north, dst.east and dst.lambda0, whatever the outcome. Returns CONV_OK or CONV_FAIL.
int convertPosition(const posRecord& src, posRecord& dst);

// One conversion's working state. convertPosition makes a fresh one for every call; the steps
// are open so that they can be checked on their own.
class conversionEngine {
public:
    int convert(const posRecord& src, posRecord& dst);

    // Latitude/longitude to transverse Mercator on the meridian of the final destination; fails
    // more than 15 degrees of longitude away from it.
    int geoToTm(const posRecord& src, posRecord& dst);
    // The inverse, by Newton's method on the meridian arc.
    int tmToGeo(const posRecord& src, posRecord& dst);
    // Transverse Mercator on 2 degrees west to National Grid eastings and northings, and back.
    int tmToGrid(const posRecord& src, posRecord& dst);
    int gridToTm(const posRecord& src, posRecord& dst);
    static int copyPosition(const posRecord& src, posRecord& dst);

    // The constants and final destination used by the steps.
    void begin(std::int8_t sourceKind, std::int8_t finalKind, double finalLambda0);

private:
    int route(const posRecord& src, posRecord& dst, int depth);

    ellipsoid ellipsoid_;
    std::int8_t finalKind_ = POS_NONE;
    double finalLambda0_ = 0;
};
