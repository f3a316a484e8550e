#pragma once
// Validation and scoring of contacts against a contest: duplicates, country and district,
// points by the contest's scheme, new multipliers, and the contest's running totals.

#include "base/locator.h"

class contest;
class contest_contact;

// Result codes of scoreContact.
constexpr int SCORE_VALID = 0;
constexpr int SCORE_BAD_DISTRICT = 8; // district missing, or not one of the contact's country
constexpr int SCORE_DUPLICATE = 12;
constexpr int SCORE_BAD_CALL = 13;     // the call does not parse
constexpr int SCORE_BAD_LOCATION = 21; // descriptive location required, text starts with a blank
constexpr int SCORE_NON_SCORING = 24;
constexpr int SCORE_COMMENT = 25;

// Validates contact against the log's settings and sets its valid, country, district and
// unknown-country flag; with count, a valid contact also gets its new-multiplier marks, score
// and bearing, and is added to the log's totals. Returns one of the codes above.
int scoreContact(contest& log, contest_contact& contact, bool count);
// A contact's locator as a scoring pass has just checked it: the code, and for a complete
// locator the position it denotes (radians).
struct checked_locator {
    int code = LOC_BLANK;
    double longitude = 0;
    double latitude = 0;
};
// scoreContact, measuring the distance from the locator's check instead of checking it again.
int scoreContact(contest& log, contest_contact& contact, bool count, const checked_locator& locator);
// The code scoreContact gives, for a contact that a scoring pass will score again: the call is
// parsed and checked against the duplicate index as there, but the country is looked up only
// where a rule needs it for the code, so the contact's country and flags are left to that pass.
int screenContact(contest& log, contest_contact& contact);

// The whole km that scoring credits a contact at a position (radians) by the log's scheme, and
// the bearing (1 to 360) from the log's home, which must be valid.
struct scored_distance {
    int km = 0;
    int bearing = 0;
};
scored_distance scoredDistance(contest& log, double longitude, double latitude);

struct overall_score {
    int multipliers; // countries, districts and squares, each counted when its setting is on
    long long score; // points times multipliers, or the points when there are none
};
overall_score overallScore(const contest& log);
