#pragma once
// An entry's score made again from its verdicts: each contact's points by the rules' scheme,
// kept in part or whole by its verdict, less the verdict's penalty.

#include "exchange/adjudication/entry.h"
#include "exchange/adjudication/verdict.h"

#include <array>
#include <vector>

struct AdjudicationRules;

struct ContactScore {
    int points = 0;   // what the contact is worth by the scheme
    int scored = 0;   // what it adds to the adjudicated score (a penalty makes it negative)
    int km = -1;      // the IARU distance; -1 without two usable locators
    int claimed = -1; // the points the entry claims; -1 when none are given
};

struct EntryResult {
    std::vector<ContactVerdict> verdicts;
    std::vector<ContactScore> scores;
    std::array<int, verdictCount> counts{}; // contacts by verdict
    long long claimed = -1;                 // the entry's claimed score; -1 when it gives none
    long long adjudicated = 0;
    int odxContact = -1; // the furthest contact that scored; -1 when none

    int count(Verdict verdict) const { return counts[static_cast<std::size_t>(verdict)]; }
    // True when contact k lost points, or would have if it had any: every verdict that
    // questions the contact, any verdict the rules do not let score whole, and a claim above
    // what the contact is worth (a locator that is no locator earns nothing).
    bool lost(std::size_t k) const
    {
        const Verdict verdict = verdicts[k].verdict;
        return scores[k].scored < scores[k].points || scores[k].claimed > scores[k].points ||
               (verdict != Verdict::confirmed && verdict != Verdict::noLog && verdict != Verdict::unique);
    }
    // Busted calls, serials and locators together.
    int busted() const
    {
        return count(Verdict::bustedCall) + count(Verdict::bustedSerial) + count(Verdict::bustedLocator);
    }
};

EntryResult rescore(const Entry& entry, std::vector<ContactVerdict> verdicts, const AdjudicationRules& rules);
