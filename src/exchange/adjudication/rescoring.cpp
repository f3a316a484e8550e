/*
 * Turns an entry's verdicts into its adjudicated score. For each contact it works out the full
 * points by the rules' scheme, applies the kept and penalty percentages of the verdict, and adds
 * the outcome to the total. The same pass counts the verdicts and tracks the furthest contact that
 * scored. Distances start from the entry's own locator, decoded once before the loop.
 */
#include "exchange/adjudication/rescoring.h"

#include "base/locator.h"
#include "exchange/adjudication/adjudication_rules.h"
#include "geo/iaru_distance.h"

#include <cmath>

namespace {

// The IARU distance from the station's locator to the one it logged; -1 without both.
int kmBetween(bool homeValid, double homeLon, double homeLat, const std::string& locator)
{
    double lon, lat;
    if (!homeValid || locToLatLong(locator, lon, lat) != LOC_OK)
        return -1;
    return static_cast<int>(std::lround(iaruDistanceKm(homeLon, homeLat, lon, lat)));
}

int schemePoints(const AdjudicationRules& rules, const EntryContact& contact, bool homeValid, double homeLon,
                 double homeLat)
{
    switch (rules.scheme) {
    case PointsScheme::perContact:
        return 1;
    case PointsScheme::claimed:
        // A contact without claimed points carries -1, which must not reach the total as a
        // negative score.
        return contact.claimedPoints > 0 ? contact.claimedPoints : 0;
    case PointsScheme::iaruKm:
        break;
    }
    double lon, lat;
    if (!homeValid || locToLatLong(contact.locator, lon, lat) != LOC_OK)
        return 0;
    return iaruPoints(iaruDistanceKm(homeLon, homeLat, lon, lat));
}

} // namespace

EntryResult rescore(const Entry& entry, std::vector<ContactVerdict> verdicts, const AdjudicationRules& rules)
{
    EntryResult result;
    result.claimed = entry.claimedScore;
    // The verdicts must hold one item per contact in the same order, since the loop indexes both
    // with k.
    result.verdicts = std::move(verdicts);
    result.scores.resize(entry.contacts.size());
    double homeLon = 0, homeLat = 0;
    const bool homeValid = locToLatLong(entry.locator, homeLon, homeLat) == LOC_OK;
    for (std::size_t k = 0; k < entry.contacts.size(); ++k) {
        const EntryContact& contact = entry.contacts[k];
        const Verdict verdict = result.verdicts[k].verdict;
        ContactScore& score = result.scores[k];
        score.points = schemePoints(rules, contact, homeValid, homeLon, homeLat);
        score.km = kmBetween(homeValid, homeLon, homeLat, contact.locator);
        score.claimed = contact.claimedPoints;
        const VerdictPoints& rule = rules.of(verdict);
        // Widened to long long so that points times a percentage cannot overflow an int. The
        // division drops the fraction: 5 points kept at 50 percent score 2, and 300 points kept at
        // 0 with a penalty of 100 score -300.
        score.scored = static_cast<int>((static_cast<long long>(score.points) * rule.keptPercent -
                                         static_cast<long long>(score.points) * rule.penaltyPercent) /
                                        100);
        result.adjudicated += score.scored;
        ++result.counts[static_cast<std::size_t>(verdict)];
        // The strict comparison leaves the earlier contact in place when two are equally far.
        if (score.scored > 0 && score.km >= 0 &&
            (result.odxContact < 0 || score.km > result.scores[static_cast<std::size_t>(result.odxContact)].km))
            result.odxContact = static_cast<int>(k);
    }
    return result;
}
