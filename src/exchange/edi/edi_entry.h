#pragma once
// An EDI (REG1TEST) entry made from a contest: the header values in the order of the format,
// and one record per contact. The claimed totals of the header are summed from the records, so
// an adjudicator's robot that adds up the records finds the same figures.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class contest;

struct EdiEntry {
    std::vector<std::pair<std::string, std::string>> header; // key, value; values 7-bit ASCII
    std::vector<std::string> records;                        // 15 fields joined by ";"

    // The header value of key, or empty.
    std::string value(std::string_view key) const;
};

// The entry of an open, scored contest; the station details that the contest does not keep
// come from the details kept with it, else from its section of "Contest.ini" (Entrant,
// Address, Section, Club ...).
EdiEntry ediEntry(contest& log);
// The same entry's header alone, for a reader of its details.
EdiEntry ediHeader(contest& log);

// What an EDI line may hold: header lines up to 75 characters.
constexpr std::size_t ediHeaderLineMax = 75;
constexpr int ediRecordFields = 15;
