#include "exchange/map/map_contacts.h"

#include "base/locator.h"
#include "base/text.h"
#include "log/contest.h"

#include <string_view>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

StationKind kindOf(const log_contact& entry)
{
    if (entry.callParts.valRes == CS_DUPLICATE)
        return StationKind::duplicate;
    return entry.valid ? StationKind::counted : StationKind::rejected;
}

// The square a valid entry counts in, as the scoring pass counts it; empty when none.
std::string countedSquare(const log_contact& entry)
{
    const std::string_view text = std::string_view(entry.locValue.loc).substr(0, 4);
    if (!entry.valid || text.size() < 4 || !isDigit(text[2]) || !isDigit(text[3]))
        return {};
    return upperCase(text);
}

int distanceFromHome(contest& log, GeoPoint position)
{
    if (!log.homeValid)
        return -1;
    double km = 0;
    int bearing = 0;
    // Through the scoring's own cache of sines and cosines: the very distance it found, in less time.
    log.distances.distanceBearing(log, log.allowMicrowaveLocs, log.context.sameSquareScore, position.longitude,
                                  position.latitude, km, bearing);
    return static_cast<int>(km);
}

} // namespace

MapContacts mapContacts(contest& log)
{
    MapContacts found;
    // Room for every contact at once: each regrowth would copy the stations into new pages.
    found.stations.reserve(std::size_t(log.contactTotal()));
    const log_contact* best = log.bestDxContact();
    for (int i = 0; i < log.contactTotal(); ++i) {
        const log_contact& entry = *log.contactAt(i);
        if (entry.isBlank() || entry.isComment() || (entry.flags & cfDeleted))
            continue;
        if (const std::string square = countedSquare(entry); !square.empty()) {
            SquareTally& tally = found.squares[square];
            ++tally.count;
            tally.entries.push_back(i);
        }
        GeoPoint position;
        const int check = locToLatLong(entry.locValue.loc, position.longitude, position.latitude);
        if (check != LOC_OK && check != LOC_PARTIAL)
            continue;
        if (&entry == best)
            found.bestDx = static_cast<int>(found.stations.size());
        const std::string_view call = entry.callText;
        found.stations.push_back({{std::string(call),
                                   trimRight(std::string_view(entry.locValue.loc)),
                                   distanceFromHome(log, position),
                                   {},
                                   kindOf(entry),
                                   &entry == best,
                                   i},
                                  position});
    }
    return found;
}

bool squareCorner(const std::string& name, double& west, double& south)
{
    if (name.size() != 4 || name[0] < 'A' || name[0] > 'R' || name[1] < 'A' || name[1] > 'R' || !isDigit(name[2]) ||
        !isDigit(name[3]))
        return false;
    west = (name[0] - 'A') * 20 - 180 + (name[2] - '0') * 2;
    south = (name[1] - 'A') * 10 - 90 + (name[3] - '0');
    return true;
}
