#pragma once
// A contest adjudicated: the entries read, sorted into contests and bands, cross-checked and
// rescored.

#include "exchange/adjudication/contest_groups.h"
#include "exchange/adjudication/entry.h"
#include "exchange/adjudication/rescoring.h"

#include <functional>
#include <string>
#include <vector>

struct AdjudicationRules;

struct AdjudicatedGroup {
    ContestGroup group;
    std::vector<EntryResult> results; // one per group.entries
};

struct Adjudication {
    std::vector<Entry> entries;           // every entry read
    std::vector<AdjudicatedGroup> groups; // in the order of their first entries
    int leftOut = 0;                      // entry files that could not be read
};

// Told how many of the files have been read; returning false stops the run.
using AdjudicationProgress = std::function<bool(std::size_t done, std::size_t total)>;

// The entries of the paths (files and folders, see entryFiles) adjudicated; an entry that
// cannot be read is named in a message and left out. Nothing is adjudicated when progress
// stops the run (the result holds no groups then).
Adjudication adjudicate(const std::vector<std::string>& paths, const AdjudicationRules& rules,
                        const AdjudicationProgress& progress = {});

// Entries already read, adjudicated.
Adjudication adjudicateEntries(std::vector<Entry> entries, const AdjudicationRules& rules);
