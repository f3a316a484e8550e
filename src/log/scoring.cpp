#include "log/scoring.h"

#include "base/text.h"
#include "geo/iaru_distance.h"
#include "log/contest.h"
#include "log/scoring_scheme.h"
#include "mults/reference_lists.h"

#include <cctype>

namespace {

// Adds one to the counter of a multiplier; returns the count before, or -1 for an entry that
// does not belong to the lists the counters were sized for.
int countOnce(std::vector<int>& counts, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= counts.size())
        return -1;
    return counts[static_cast<std::size_t>(index)]++;
}

bool startsWithBlank(std::string_view text)
{
    return !text.empty() && std::isspace(static_cast<unsigned char>(text[0]));
}

// withCountry: the country is looked up even where the code does not depend on it.
int validate(contest& log, contest_contact& contact, bool withCountry)
{
    const reference_lists& lists = log.context;
    contact.valid = false;
    int result = SCORE_VALID;
    // A pass has parsed the call already: its text is not even measured then.
    const callsign& parts = contact.callParts;
    if ((parts.parsed() ? parts.valRes : contact.callParts.parse(contact.callText)) != CS_OK)
        result = SCORE_BAD_CALL;

    if (result == SCORE_VALID && log.dups) {
        // The pass has just filed this contact under its call; a contact scored on its own may
        // have a new call since it was filed.
        if (&contact != log.scoringContact)
            log.dups->refresh(contact);
        if (!(contact.flags & cfBackpacker) && log.dups->earlierWithSameBase(contact, log.scoringContact)) {
            contact.callParts.valRes = CS_DUPLICATE;
            result = SCORE_DUPLICATE;
        }
    }

    // Only the district rule makes the code depend on the country.
    if (withCountry || log.districtMult) {
        if (contact.flags & cfManualCountry)
            contact.country = lists.countries.find(contact.manualCountry);
        else if (result == SCORE_VALID)
            contact.country = findCountry(lists, contact.callParts, contact.callText);
        contact.flags &= static_cast<std::uint16_t>(~cfUnknownCountry);
        if (result == SCORE_VALID && (log.countryMult || log.districtMult) && !contact.country)
            contact.flags |= cfUnknownCountry;
    }

    // Stored back only when there is something to cut: most contacts need no new text.
    std::string_view qth = contact.qth;
    if (trimRightView(qth).size() != qth.size()) {
        contact.qth = trimRight(qth);
        qth = contact.qth;
    }

    if (log.districtMult && contact.country) {
        // Only the UK countries have districts; a contact from elsewhere is never rejected for one.
        if (isUkCountry(*contact.country)) {
            contact.district = findDistrict(lists, qth);
            if (!(contact.flags & cfDistrictWaived)) {
                if (!contact.district)
                    result = SCORE_BAD_DISTRICT;
                else if (result == SCORE_VALID && contact.district->country != contact.country &&
                         contact.district->country2 != contact.country)
                    result = SCORE_BAD_DISTRICT;
            }
        }
    } else if (result == SCORE_VALID) {
        contact.district = nullptr;
        if (log.descriptiveLocation && startsWithBlank(log.districtMult ? std::string_view(contact.comments) : qth))
            result = SCORE_BAD_LOCATION;
    }
    return result;
}

void countMultipliers(contest& log, contest_contact& contact)
{
    if (contact.district && contact.district->country) {
        const int before = countOnce(log.districtCounts, contact.district->index);
        if (before >= 0 && before < ukCountryCount(*contact.district->country)) {
            ++log.districtTotal;
            if (log.districtMult) {
                ++contact.multCount;
                contact.newDistrict = true;
            }
        }
    }
    if (contact.country) {
        if (countOnce(log.countryCounts, contact.country->index) == 0) {
            ++log.countryTotal;
            if (log.countryMult) {
                ++contact.multCount;
                contact.newCountry = true;
            }
        }
    }
}

// locator: the contact's locator as checked already; null to check it here.
void measureDistance(contest& log, contest_contact& contact, const checked_locator* locator)
{
    if (contact.bearing >= 0 || !log.homeValid)
        return;
    checked_locator checked;
    if (!locator) {
        checked.code = locToLatLong(contact.locValue.loc, checked.longitude, checked.latitude);
        locator = &checked;
    }
    if (locator->code != LOC_OK)
        return;
    const scored_distance measured = scoredDistance(log, locator->longitude, locator->latitude);
    constexpr std::uint16_t keepsScore =
        cfLocalComment | cfNonScoring | cfAdjudicatorComment | cfManualScore | cfDeleted;
    if (!(contact.flags & keepsScore))
        contact.score = measured.km;
    contact.bearing = static_cast<std::int16_t>(measured.bearing);
}

void addPoints(contest& log, const contest_contact& contact)
{
    if (log.includeLoc && contact.score < 0)
        return;
    log.scoreTotal += schemePoints(log.scoring, contact);
}

void countSquare(contest& log, contest_contact& contact)
{
    const auto& loc = contact.locValue.loc;
    const std::string_view text = leadingCharacters({loc.data(), loc.capacity()}, 4);
    loc_square* square = log.squares.findOrAdd(text);
    if (!namesSquare(text) || !contact.valid)
        return;
    std::uint8_t& count = square->counts[text[2] - '0'][text[3] - '0'];
    if (count == 255)
        return;
    if (count++ == 0) {
        ++log.squareTotal;
        if (log.locatorMult) {
            ++contact.multCount;
            contact.newSquare = true;
        }
    }
}

} // namespace

namespace {

int check(contest& log, contest_contact& contact, bool withCountry)
{
    if (log.isList)
        return SCORE_VALID;
    if (contact.flags & (cfLocalComment | cfAdjudicatorComment))
        return SCORE_COMMENT;
    if (contact.flags & cfNonScoring)
        return SCORE_NON_SCORING;

    const int result = validate(log, contact, withCountry);
    if (result == SCORE_VALID)
        contact.valid = true;
    return result;
}

} // namespace

namespace {

int score(contest& log, contest_contact& contact, bool count, const checked_locator* locator)
{
    const int result = check(log, contact, true);
    if (result != SCORE_VALID || !count || log.isList)
        return result;

    countMultipliers(log, contact);
    if (log.dups)
        log.dups->insert(contact);
    measureDistance(log, contact, locator);
    addPoints(log, contact);
    countSquare(log, contact);
    return SCORE_VALID;
}

} // namespace

int scoreContact(contest& log, contest_contact& contact, bool count)
{
    return score(log, contact, count, nullptr);
}

int scoreContact(contest& log, contest_contact& contact, bool count, const checked_locator& locator)
{
    return score(log, contact, count, &locator);
}

int screenContact(contest& log, contest_contact& contact)
{
    return check(log, contact, false);
}

scored_distance scoredDistance(contest& log, double longitude, double latitude)
{
    double km = 0;
    int bearing = 0;
    log.distances.distanceBearing(log, log.allowMicrowaveLocs, log.context.sameSquareScore, longitude, latitude, km,
                                  bearing);
    // IARU Region 1 rules measure between locator centres at 111.2 km per degree of arc; the
    // score keeps the whole km, the points add the one commenced.
    if (log.scoring == scoringByIaruKm)
        km = iaruDistanceKm(log.homeLongitude, log.homeLatitude, longitude, latitude);
    return {static_cast<int>(km), bearing};
}

overall_score overallScore(const contest& log)
{
    const int multipliers = (log.countryMult ? log.countryTotal : 0) + (log.districtMult ? log.districtTotal : 0) +
                            (log.locatorMult ? log.squareTotal : 0);
    return {multipliers, multipliers > 0 ? static_cast<long long>(log.scoreTotal) * multipliers : log.scoreTotal};
}
