#pragma once
// Every contact of every entry of one contest and band checked against the other entries: the
// other station's log is searched for the same contact within the rules' time window and
// compared field by field. Each entry's contacts are indexed by call and time, so a run takes
// time about linear in the contacts.

#include "exchange/adjudication/entry.h"
#include "exchange/adjudication/verdict.h"

#include <vector>

struct AdjudicationRules;

// The verdicts of the group's entries, one per contact in the entries' order; otherEntry
// indexes group.
std::vector<std::vector<ContactVerdict>> crossCheck(const std::vector<const Entry*>& group,
                                                    const AdjudicationRules& rules);
