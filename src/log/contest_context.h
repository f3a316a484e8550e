#pragma once
// What a contest needs from the running program: a slot to sit in, the check that no other
// slot holds its file, the reference lists of scoring, and the bearing and distance settings.
// The application object provides the program's one; a bare context (no slots, empty lists)
// serves tests, benchmarks and fuzzers.

#include "mults/reference_lists.h"

#include <string>

class ProtoContest;

class ContestContext : public reference_lists {
public:
    ContestContext() = default;
    virtual ~ContestContext() = default;
    ContestContext(const ContestContext&) = delete;
    ContestContext& operator=(const ContestContext&) = delete;

    // Puts log into slot index (-1 = the first free one); false when it cannot. A bare context
    // has no slots and always agrees.
    virtual bool takeSlot(ProtoContest& log, int index);
    // True when a log other than log is open on path. A bare context knows of none.
    virtual bool holdsFileElsewhere(const ProtoContest& log, const std::string& path) const;

    int magVar = 0;          // degrees added to every bearing
    int sameSquareScore = 1; // distance credited for a contact at the home position
};
