#pragma once
// What start-up and the opening of a contest could not load. Scores and listings made despite
// such a fault would be wrong, so the callers refuse to write them (or write them on request,
// reporting the fault). A message about one line of a reference file is no such fault.

#include <string>
#include <string_view>
#include <vector>

class contest;

struct LoadReport {
    // One short description each: "could not read cty.dat", "read 9 of 104 contacts from c.qzv".
    std::vector<std::string> faults;

    bool clean() const { return faults.empty(); }
    // The faults and then the outcome, joined by "; ": the one line that says what happened.
    std::string summary(std::string_view outcome) const;
};

// The faults of the running program's start-up and of opening log (which may be nullptr).
LoadReport loadReport(const contest* log);
