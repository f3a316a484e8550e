#pragma once
// The places of a contest's entries: a table per section, best adjudicated score first.

#include <string>
#include <vector>

struct AdjudicatedGroup;
struct AdjudicationRules;
struct Entry;

struct SectionStanding {
    std::string name;
    std::vector<std::size_t> members; // positions in the group, by place (the call breaks a tie)
};

// The sections in the rules' order, then those the rules do not name in order of first entry.
std::vector<SectionStanding> standings(const AdjudicatedGroup& group, const std::vector<Entry>& entries,
                                       const AdjudicationRules& rules);

// The name of the file an entry's report goes to: its call with "/" made "-", and when several
// groups are in the run, the band after it ("G4ABC-P_144").
std::string reportName(const Entry& entry, bool severalGroups);

// One line of a results table.
struct ResultRow {
    const AdjudicatedGroup* group;
    std::string section;
    int place;
    std::size_t member; // the entry's position in the group
    const Entry* entry;
    std::string odxCall, odxLocator; // empty without an ODX
    int odxKm = -1;
};

// Every line of every table: the groups in order, each section's lines by place.
std::vector<ResultRow> resultRows(const std::vector<AdjudicatedGroup>& groups, const std::vector<Entry>& entries,
                                  const AdjudicationRules& rules);
