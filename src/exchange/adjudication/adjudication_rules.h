#pragma once
// The rules a contest is adjudicated by: the time window of a match, what a unique call earns,
// the points scheme, what each verdict keeps of a contact's points and takes off besides, and
// the sections results are listed by. docs/adjudication-rules.md describes the file.

#include "exchange/adjudication/verdict.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class PointsScheme {
    iaruKm,     // a point per commenced km between locator centres (IARU Region 1)
    perContact, // a point a contact
    claimed,    // the points the entry claims for the contact
};

struct VerdictPoints {
    int keptPercent = 100;  // of the contact's points, kept in the score
    int penaltyPercent = 0; // of the contact's points, taken off the score besides
};

struct AdjudicationRules {
    int windowMinutes = 10;
    PointsScheme scheme = PointsScheme::iaruKm;
    std::array<VerdictPoints, verdictCount> points; // by Verdict
    // Section codes (PSect, upper case) and the names results list them under, in list order;
    // codes of one name share a table.
    std::vector<std::pair<std::string, std::string>> sections;

    const VerdictPoints& of(Verdict verdict) const { return points[static_cast<std::size_t>(verdict)]; }
    VerdictPoints& of(Verdict verdict) { return points[static_cast<std::size_t>(verdict)]; }
    // The name of a section code: the rules' name, else the code itself, else "No section".
    std::string sectionName(const std::string& code) const;
};

// The IARU Region 1 VHF rules: a 10-minute window; a busted, not-in-log, out-of-window or
// unchecked contact and a duplicate score nothing; unique calls count; single and multi
// operator sections.
AdjudicationRules iaruRegion1Rules();

// The rules of an INI file, starting from iaruRegion1Rules; nothing after a message naming
// the file and the value when it cannot be read or a value makes no sense.
std::optional<AdjudicationRules> readAdjudicationRules(const std::string& path);
