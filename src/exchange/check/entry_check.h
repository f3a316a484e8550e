#pragma once
// What an adjudicator's robot would question in an entry before it is sent: the contacts
// (duplicates, locators, countries and districts, the sent serials, the times, distances) and
// the header values an EDI entry needs. Built as data, so the command line and the window show
// the same report.

#include <string>
#include <vector>

class contest;
class contest_contact;

enum class CheckSeverity {
    error,   // the entry would be refused or scored wrongly
    warning, // worth a look
};

struct CheckFinding {
    CheckSeverity severity;
    std::string text; // "14:05 G4ABC 007: no locator", "header: PSect (Section) is empty"
    const contest_contact* contact =
        nullptr; // the contact it is about (while the contest is open); none for the header
};

struct EntryCheck {
    std::vector<CheckFinding> findings; // in the order found: the header, then the contacts

    int count(CheckSeverity severity) const;
    // "2 errors, 5 warnings".
    std::string countsLine() const;
    // The errors, then the warnings, each in the order found.
    std::vector<const CheckFinding*> inReportOrder() const;
    // The report: "error: ..." lines, then "warning: ..." lines, then the counts line.
    std::vector<std::string> lines() const;
};

// One line of the report: "error: ..." or "warning: ...".
std::string findingLine(const CheckFinding& finding);

// Checks an open, scored contest with the settings of its section of "Contest.ini".
EntryCheck checkEntry(contest& log);
