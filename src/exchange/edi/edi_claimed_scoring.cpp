/*
 * Compares each record's claimed points with what two distance rules would give and counts the
 * matches of each. PWWLo has to arrive before the records, since they are passed over until it has
 * given a valid home.
 */
#include "exchange/edi/edi_claimed_scoring.h"

#include "base/leading_number.h"
#include "base/locator.h"
#include "base/text.h"
#include "geo/iaru_distance.h"

#include <string>

namespace {

constexpr std::size_t locatorField = 9;
constexpr std::size_t pointsField = 10;

} // namespace

void ClaimedScoring::onHeaderValue(std::string_view key, std::string_view value, int)
{
    if (compareNoCase(key, "PWWLo") == 0)
        setHome(home_, trimBoth(value));
}

void ClaimedScoring::onRecord(const std::vector<std::string_view>& fields, int)
{
    if (!home_.homeValid || fields.size() <= pointsField)
        return;
    const int claimed = leadingInt(fields[pointsField]);
    double longitude = 0;
    double latitude = 0;
    if (claimed <= 0 || locToLatLong(trimBothView(fields[locatorField]), longitude, latitude) != LOC_OK)
        return;
    double km = 0;
    int bearing = 0;
    distanceBearing(home_, true, 1, longitude, latitude, km, bearing);
    // One record can match both rules or neither; equal counts leave claimsIaruPoints false.
    kmMatches_ += claimed == static_cast<int>(km);
    iaruMatches_ += claimed == iaruPoints(iaruDistanceKm(home_.homeLongitude, home_.homeLatitude, longitude, latitude));
}
