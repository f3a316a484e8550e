#include "exchange/edi/edi_claimed_scoring.h"

#include "base/leading_number.h"
#include "base/locator.h"
#include "base/text.h"
#include "exchange/edi/edi_reader.h"
#include "geo/distance.h"
#include "geo/iaru_distance.h"

#include <string>

namespace {

constexpr std::size_t locatorField = 9;
constexpr std::size_t pointsField = 10;

class ClaimCounter : public EdiHandler {
public:
    int iaruMatches = 0;
    int kmMatches = 0;

    void onSection(std::string_view, std::string_view, int) override {}
    void onRemark(std::string_view, int) override {}

    void onHeaderValue(std::string_view key, std::string_view value, int) override
    {
        if (compareNoCase(key, "PWWLo") == 0)
            setHome(home_, trimBoth(value));
    }

    void onRecord(const std::vector<std::string_view>& fields, int) override
    {
        if (!home_.homeValid || fields.size() <= pointsField)
            return;
        const int claimed = leadingInt(fields[pointsField]);
        double longitude = 0;
        double latitude = 0;
        if (claimed <= 0 || locToLatLong(trimBoth(fields[locatorField]), longitude, latitude) != LOC_OK)
            return;
        double km = 0;
        int bearing = 0;
        distanceBearing(home_, true, 1, longitude, latitude, km, bearing);
        kmMatches += claimed == static_cast<int>(km);
        iaruMatches +=
            claimed == iaruPoints(iaruDistanceKm(home_.homeLongitude, home_.homeLatitude, longitude, latitude));
    }

private:
    home_position home_;
};

} // namespace

bool claimsIaruPoints(std::string_view bytes)
{
    ClaimCounter counter;
    readEdi(bytes, counter);
    return counter.iaruMatches > counter.kmMatches;
}
