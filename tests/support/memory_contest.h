#pragma once
// A contest held only in memory in a bare context, with contacts whose fields (scoring results
// included) the test sets itself, and a few reference entries to point them at. For the line
// builders, which read nothing but those fields.

#include "log/contest.h"
#include "mults/mult_entries.h"

#include <memory>
#include <string>
#include <vector>

// The station details the test contests share: 144MHz Trophy on 144 from G4XYZ in IO81QL,
// Dundry Hill, 100 W, operator G4XYZ.
void setTestStation(contest& log);

class MemoryContest {
public:
    MemoryContest();
    MemoryContest(const MemoryContest&) = delete;
    MemoryContest& operator=(const MemoryContest&) = delete;

    // A contact stored as block n (1, 2, ... in order of adding): 14/12/03 12:05, G4ABC, 59 007,
    // 57 012, IO91VL, QTH Bristol, operator G4XYZ, mode J3E, score 123, country G, valid.
    log_contact& add();

    country_entry& country(const std::string& prefix);
    district_entry& district(const std::string& code, const std::string& countryPrefix);

    ContestContext context;
    contest log{context};

private:
    int nextBlock_ = 1;
    std::vector<std::unique_ptr<country_entry>> countries_;
    std::vector<std::unique_ptr<district_entry>> districts_;
};
