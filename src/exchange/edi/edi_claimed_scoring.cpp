/*
 * Tells from an entry's own points which distance rule it used. The station's locator has to
 * arrive before the records; a usable record's locator is then measured under both rules, through
 * a cache, and each rule that gives the claimed points gains a match.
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
    if (compareNoCase(key, "PWWLo") == 0) {
        setHome(home_, trimBoth(value));
        // The cached distances were measured from the previous home.
        reckoned_.clear();
    }
}

const ClaimedScoring::Reckoned& ClaimedScoring::reckoned(std::string_view locator)
{
    // Entries work the same squares again and again: their distances are reckoned once.
    if (const auto known = reckoned_.find(locator); known != reckoned_.end())
        return known->second;
    Reckoned found;
    double longitude = 0;
    double latitude = 0;
    if (locToLatLong(locator, longitude, latitude) == LOC_OK) {
        double km = 0;
        int bearing = 0;
        distanceBearing(home_, true, 1, longitude, latitude, km, bearing);
        found = {true, static_cast<int>(km),
                 iaruPoints(iaruDistanceKm(home_.homeLongitude, home_.homeLatitude, longitude, latitude))};
    }
    // An unreadable locator is stored too, with located false. The reference survives later
    // insertions, since an unordered_map does not move its elements.
    return reckoned_.emplace(std::string(locator), found).first->second;
}

void ClaimedScoring::onRecord(const std::vector<std::string_view>& fields, int)
{
    if (!home_.homeValid || fields.size() <= pointsField)
        return;
    const int claimed = leadingInt(fields[pointsField]);
    if (claimed <= 0)
        return;
    const Reckoned& distances = reckoned(trimBothView(fields[locatorField]));
    if (!distances.located)
        return;
    // A claim of 120 against 120 km and 121 points counts for km alone; one that fits both rules
    // raises both counts and favours neither.
    kmMatches_ += claimed == distances.km;
    iaruMatches_ += claimed == distances.iaruPoints;
}
