/*
 * Turns a position text of one kind into another by parsing it, moving its numbers through the
 * steps in ROUTES and formatting the result. A locator reaches the grid by copy, geoToTm and
 * tmToGrid; the way back is gridToTm, tmToGeo and copy. The steps share ellipsoid_, which begin
 * sets for the source kind and geoToTm resets for the final kind, so tmToGrid has to come after
 * geoToTm, and gridToTm after begin.
 */
#include "geo/position_conversion.h"

#include "geo/distance.h"
#include "geo/position_text.h"

#include <cmath>

namespace {

// How each pair of kinds is converted: a step, or two legs through another kind.
enum class Route { fail, copy, geoToTm, tmToGeo, tmToGrid, gridToTm, viaLatLong, viaTm };

// Row: from, column: to, kinds 0 to 4.
constexpr Route ROUTES[5][5] = {
    {Route::fail, Route::fail, Route::fail, Route::fail, Route::fail},
    {Route::fail, Route::copy, Route::geoToTm, Route::viaTm, Route::copy},
    {Route::fail, Route::tmToGeo, Route::viaLatLong, Route::tmToGrid, Route::tmToGeo},
    {Route::fail, Route::viaTm, Route::gridToTm, Route::copy, Route::viaLatLong},
    {Route::fail, Route::copy, Route::geoToTm, Route::viaLatLong, Route::copy},
};

// The table needs two levels of legs; anything deeper is a fault in the table.
constexpr int MAX_VIA_DEPTH = 7;

// Newton's method converges in a handful of steps; this only guards against a runaway.
constexpr int MAX_ITERATIONS = 100;

// Longitude the projection may reach either side of its central meridian: 15 degrees.
constexpr double PROJECTION_LIMIT = PI * 30 / 360;

constexpr double GRID_FALSE_EASTING = 400000;
constexpr double GRID_FALSE_NORTHING = -100000;
constexpr double GRID_ORIGIN_LATITUDE_DEG = 49;
constexpr double GRID_CENTRAL_MERIDIAN_DEG = -2;

// Guards the index into ROUTES, which has rows and columns for kinds 0 to 4 only.
bool validKind(std::int8_t kind)
{
    return kind >= POS_NONE && kind <= POS_LOCATOR;
}

int parse(posRecord& pos)
{
    switch (pos.kind) {
    case POS_LATLONG:
        return parseLatLong(pos);
    case POS_NGR:
        return parseNgr(pos);
    case POS_LOCATOR:
        return parseLocator(pos);
    // POS_TM has no text, so it can be a leg inside route but neither end of a conversion.
    default:
        return CONV_FAIL;
    }
}

int format(posRecord& pos)
{
    switch (pos.kind) {
    case POS_LATLONG:
        return formatLatLong(pos);
    case POS_NGR:
        return formatNgr(pos);
    case POS_LOCATOR:
        return formatLocator(pos);
    default:
        return CONV_FAIL;
    }
}

} // namespace

int convertPosition(const posRecord& src, posRecord& dst)
{
    return conversionEngine().convert(src, dst);
}

void conversionEngine::begin(std::int8_t sourceKind, std::int8_t finalKind, double finalLambda0)
{
    ellipsoid_ = setEllipsoid(sourceKind);
    finalKind_ = finalKind;
    finalLambda0_ = finalLambda0;
}

int conversionEngine::convert(const posRecord& src, posRecord& dst)
{
    // Working on copies lets src and dst be the same record.
    posRecord source = src;
    posRecord destination = dst;
    begin(source.kind, destination.kind, destination.lambda0);
    int code = parse(source);
    if (code == CONV_OK)
        code = route(source, destination, 0);
    if (code == CONV_OK)
        code = format(destination);
    // Written back on failure too, so dst may then hold half-finished values; the code tells
    // whether they count.
    dst = std::move(destination);
    return code;
}

int conversionEngine::route(const posRecord& src, posRecord& dst, int depth)
{
    if (!validKind(src.kind) || !validKind(dst.kind))
        return CONV_FAIL;
    auto via = [&](std::int8_t kind) {
        if (depth >= MAX_VIA_DEPTH)
            return CONV_FAIL;
        posRecord leg;
        leg.kind = kind;
        // The second leg starts from the first one's numbers, so a failure in the first ends the
        // route with its code.
        const int code = route(src, leg, depth + 1);
        return code == CONV_OK ? route(leg, dst, depth + 1) : code;
    };
    switch (ROUTES[src.kind][dst.kind]) {
    case Route::copy:
        return copyPosition(src, dst);
    case Route::geoToTm:
        return geoToTm(src, dst);
    case Route::tmToGeo:
        return tmToGeo(src, dst);
    case Route::tmToGrid:
        return tmToGrid(src, dst);
    case Route::gridToTm:
        return gridToTm(src, dst);
    case Route::viaLatLong:
        return via(POS_LATLONG);
    case Route::viaTm:
        return via(POS_TM);
    case Route::fail:
        break;
    }
    return CONV_FAIL;
}

int conversionEngine::copyPosition(const posRecord& src, posRecord& dst)
{
    dst.north = src.north;
    dst.east = src.east;
    dst.lambda0 = src.lambda0;
    return CONV_OK;
}

int conversionEngine::geoToTm(const posRecord& src, posRecord& dst)
{
    // The final kind decides the scale, not dst, which may be just the transverse Mercator leg on
    // the way to the grid.
    ellipsoid_ = setEllipsoid(finalKind_);
    const ellipsoid& e = ellipsoid_;
    double lambda0 = finalLambda0_;
    if (lambda0 == 0 && finalKind_ == POS_NGR)
        lambda0 = degToRad(GRID_CENTRAL_MERIDIAN_DEG);
    dst.lambda0 = lambda0;

    const double phi = src.north;
    const double l = src.east - lambda0;
    // The negated test makes NaN fail too. With the meridian at 2 degrees west, 14 degrees east is
    // 16 degrees away and is refused.
    if (!(std::fabs(l) <= PROJECTION_LIMIT))
        return CONV_FAIL;

    const double s = std::sin(phi);
    const double c = std::cos(phi);
    const double t = std::tan(phi);
    const double etaPrime = e.ep2 * c * c;
    const double nu = e.A / std::sqrt(1 - e.e2 * s * s);
    const double q = 1 + c * c * (e.A * e.A / (e.B * e.B) - 1);
    const double l2 = l * l;
    const double l4 = l2 * l2;
    // Series in l, the angle from the central meridian: even powers add to the arc for the
    // northing, odd powers make the easting. At l = 0 the result is the plain arc and easting 0.
    dst.north = e.meridianArc(phi) + nu * s * c * l2 / 2 + nu * s * c * c * c * l4 * (5 - t * t) / 24 +
                9 * nu * s * c * c * c * l4 * etaPrime / 24;
    dst.east = nu * c * l + nu * c * c * c * l2 * l * (q - t * t) / 6;
    return CONV_OK;
}

int conversionEngine::tmToGeo(const posRecord& src, posRecord& dst)
{
    const ellipsoid& e = ellipsoid_;
    const double northing = src.north;
    const double easting = src.east;

    // The first guess is the northing divided by the arc's mean slope. Setting phiA one radian
    // below it makes the loop run at least once.
    double phiA = northing / (e.B * (1 + e.n + 5.0 / 4 * (e.n2 + e.n3))) - 1;
    double phiB = phiA + 1;
    for (int i = 0; i < MAX_ITERATIONS && std::fabs(phiB - phiA) > 1e-6; ++i) {
        phiA = phiB;
        phiB = phiA - (e.meridianArc(phiA) - northing) / e.meridianArcRate(phiA);
    }

    // The earlier of the last two iterates.
    const double phi = phiA;
    const double s = std::sin(phi);
    const double c = std::cos(phi);
    const double t = std::tan(phi);
    const double w = 1 - e.e2 * s * s;
    const double nu = e.A / std::sqrt(w);
    const double q = 1 + c * c * (e.A * e.A / (e.B * e.B) - 1);
    const double inverseRhoNu = w * w / (e.A * e.A * (1 - e.e2));
    // phi is the latitude on the central meridian at this northing. Away from that meridian the
    // latitude lies nearer the equator, hence the term in easting squared with the sign of tan
    // phi.
    dst.north = phi - t * easting * easting * inverseRhoNu / 2;
    dst.east =
        easting / (c * nu) - easting * easting * easting * (2 * t * t + q) / (6 * nu * nu * c * nu) + src.lambda0;
    // The central meridian is already added into the longitude, so it must not be applied again.
    dst.lambda0 = 0;
    return CONV_OK;
}

int conversionEngine::tmToGrid(const posRecord& src, posRecord& dst)
{
    // Moves the zero of northing from the equator to 49 degrees north, then applies the false
    // origin: 49 N 2 W becomes east 400000, north -100000.
    dst.north = src.north - ellipsoid_.meridianArc(degToRad(GRID_ORIGIN_LATITUDE_DEG)) + GRID_FALSE_NORTHING;
    dst.east = src.east + GRID_FALSE_EASTING;
    return CONV_OK;
}

int conversionEngine::gridToTm(const posRecord& src, posRecord& dst)
{
    dst.lambda0 = degToRad(GRID_CENTRAL_MERIDIAN_DEG);
    dst.east = src.east - GRID_FALSE_EASTING;
    // Reverses tmToGrid and needs the same scaled arc, which begin has provided because the source
    // is a grid reference.
    dst.north = ellipsoid_.meridianArc(degToRad(GRID_ORIGIN_LATITUDE_DEG)) + src.north - GRID_FALSE_NORTHING;
    return CONV_OK;
}
