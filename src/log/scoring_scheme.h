#pragma once
// The points schemes a contest scores by. A contest keeps its scheme as the number the contest
// file and the entry details carry (contest::scoring); these are its values.

#include <array>
#include <cstdint>
#include <string_view>

class contest_contact;

enum ScoringScheme : std::uint8_t {
    scoringByKm = 0,      // a contact earns its distance in km
    scoringByContact = 1, // a contact earns 1 point
    scoringUkFive = 2,    // a UK contact earns 5 points, any other 1
    scoringByIaruKm = 3,  // a contact earns a point per commenced km of the IARU Region 1 distance
};

// The schemes' names in scheme order, as the entry details offer them.
constexpr std::array<std::string_view, 4> scoringSchemeNames{"Points/Km", "Points/QSO", "G = 5 pts; rest = 1 pt",
                                                             "Points/Km (IARU)"};

// The points a contact earns under a scheme: its score (its km) under scoringByKm, its km plus
// the one commenced under scoringByIaruKm (none without a distance), otherwise 1, or 5 for a UK
// contact under scoringUkFive.
int schemePoints(std::uint8_t scheme, const contest_contact& contact);
