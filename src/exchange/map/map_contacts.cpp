/*
 * Turns a contest's contacts into square tallies and station sites for the map. One walk feeds
 * both, under separate tests: a tally needs a valid contact with a well-formed square, a site
 * needs a locator that converts to a position. Latitudes, longitudes and squares are numbered as
 * they are first met, so costly work is done once per distinct value and sites refer to it by
 * number. Those numbers are positions in parallel vectors, which must therefore grow in step.
 */
#include "exchange/map/map_contacts.h"

#include "base/locator.h"
#include "base/text.h"
#include "log/contest.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

StationKind kindOf(const log_contact& entry)
{
    // Tested before validity, so a duplicate is shown as one even when it is not valid.
    if (entry.callParts.valRes == CS_DUPLICATE)
        return StationKind::duplicate;
    return entry.valid ? StationKind::counted : StationKind::rejected;
}

// The square a valid entry counts in, as the scoring pass counts it, upper-cased; empty when
// none.
std::string_view countedSquare(const log_contact& entry, char (&square)[4])
{
    const std::string_view text = std::string_view(entry.locValue.loc).substr(0, 4);
    if (!entry.valid || text.size() < 4 || !isDigit(text[2]) || !isDigit(text[3]))
        return {};
    // The result is a view of the caller's array and lasts no longer than that: io91wm gives IO91.
    std::transform(text.begin(), text.end(), square, upperAscii);
    return {square, 4};
}

void countSquare(MapContacts& found, DistinctKeys& squareNumbers, std::string_view square, int entry)
{
    // Four characters fill the 32 bits exactly, so different squares cannot share a key: AB12
    // becomes 0x41423132.
    std::uint32_t key = 0;
    for (const char c : square)
        key = key << 8 | static_cast<unsigned char>(c);
    const std::uint32_t number = squareNumbers.numberOf(key);
    // Numbers are handed out in order, so one equal to the size means a square not met before.
    if (number == found.squares.size())
        found.squares.push_back({std::string(square), 0, {}});
    SquareTally& tally = found.squares[number];
    ++tally.count;
    tally.entries.push_back(entry);
}

int distanceFromHome(const contest& log, GeoPoint position, const point_trig& trig)
{
    if (!log.homeValid)
        return -1;
    // The scoring's own measure, with the sines and cosines it would take: the very distance it found.
    return static_cast<int>(distanceKm(log, log.allowMicrowaveLocs, log.context.sameSquareScore, position.longitude,
                                       position.latitude, trig));
}

} // namespace

std::uint32_t StationAngles::numberOf(double angle)
{
    // Angles are matched by their bits: only identical values share a number, and 0.0 and -0.0 get
    // one each.
    const std::uint32_t number = numbers.numberOf(std::bit_cast<std::uint64_t>(angle));
    if (number == values.size()) {
        values.push_back(angle);
        trig.push_back({std::cos(angle), std::sin(angle)});
    }
    return number;
}

MapContacts mapContacts(contest& log)
{
    MapContacts found;
    // Room for every contact at once: each regrowth would copy the stations into new pages.
    found.stations.reserve(std::size_t(log.contactTotal()));
    DistinctKeys squareNumbers;
    std::vector<angle_trig> fromHome; // of each longitude, as the distance takes them
    const log_contact* best = log.bestDxContact();
    for (int i = 0; i < log.contactTotal(); ++i) {
        const log_contact& entry = *log.contactAt(i);
        if (entry.isBlank() || entry.isComment() || (entry.flags & cfDeleted))
            continue;
        char square[4];
        // Counted before the position is checked, so a contact can add to its square without
        // becoming a station.
        if (const std::string_view counted = countedSquare(entry, square); !counted.empty())
            countSquare(found, squareNumbers, counted, i);
        GeoPoint position;
        const int check = locToLatLong(entry.locValue.loc, position.longitude, position.latitude);
        if (check != LOC_OK && check != LOC_PARTIAL)
            continue;
        // The size before the push is the index this station is about to take.
        if (&entry == best)
            found.bestDx = static_cast<int>(found.stations.size());
        StationSite site{i,
                         kindOf(entry),
                         &entry == best,
                         -1,
                         found.latitudes.numberOf(position.latitude),
                         found.longitudes.numberOf(position.longitude),
                         entry.callText,
                         entry.locValue.loc};
        // A contact adds at most one new longitude, so a single push keeps fromHome level with
        // longitudes.values. It has to follow the numbering above and precede the lookup below.
        if (fromHome.size() < found.longitudes.values.size())
            fromHome.push_back(longitudeTrig(log, position.longitude));
        site.km = distanceFromHome(log, position, {found.latitudes.trig[site.latitude], fromHome[site.longitude]});
        found.stations.push_back(site);
    }
    // Sorting must wait for the end of the walk, because squareNumbers finds tallies by their
    // first-met position.
    std::sort(found.squares.begin(), found.squares.end(),
              [](const SquareTally& a, const SquareTally& b) { return a.name < b.name; });
    return found;
}

MapStation mapStation(const StationSite& site)
{
    // The empty braces leave the map position at its default, for addStations to fill in.
    return {std::string(std::string_view(site.call)),
            trimRight(std::string_view(site.locator)),
            site.km,
            {},
            site.kind,
            site.bestDx,
            site.entry};
}

bool squareCorner(const std::string& name, double& west, double& south)
{
    // A name that fails leaves west and south untouched.
    if (name.size() != 4 || name[0] < 'A' || name[0] > 'R' || name[1] < 'A' || name[1] > 'R' || !isDigit(name[2]) ||
        !isDigit(name[3]))
        return false;
    // The south-west corner in degrees: IO91 gives 8 * 20 - 180 + 9 * 2 = -2 west and 14 * 10 - 90
    // + 1 = 51 south.
    west = (name[0] - 'A') * 20 - 180 + (name[2] - '0') * 2;
    south = (name[1] - 'A') * 10 - 90 + (name[3] - '0');
    return true;
}
