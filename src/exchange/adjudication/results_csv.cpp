/*
 * Writes the results of all groups as one CSV table, a header line and then a line per result row.
 * The rows come already grouped, sorted and placed from resultRows, so this code just formats
 * them. Texts pass through field for quoting, and numbers that may be missing pass through number,
 * which leaves the cell empty.
 */
#include "exchange/adjudication/adjudication.h"
#include "exchange/adjudication/results_text.h"
#include "exchange/adjudication/standings.h"

namespace {

// A CSV field, quoted when it holds a separator, a quote or a line end.
std::string field(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    // Quotes inside the text are doubled and the whole is wrapped in quotes: a"b becomes "a""b".
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string number(long long value)
{
    // Negative stands for "none" in the claimed score and the ODX distance, while 0 is still
    // printed.
    return value < 0 ? std::string() : std::to_string(value);
}

} // namespace

std::string resultsCsv(const Adjudication& done, const AdjudicationRules& rules)
{
    std::string text = "contest,band,section,place,call,locator,claimed,adjudicated,contacts,confirmed,busted,"
                       "not in log,unique,no log,outside window,duplicate,odx call,odx locator,odx km\r\n";
    for (const ResultRow& row : resultRows(done.groups, done.entries, rules)) {
        const EntryResult& result = row.group->results[row.member];
        // The order here must match the header text above, column for column. The adjudicated
        // score skips number because penalties can make it truly negative, and an empty cell would
        // hide that. Unchecked contacts have no column of their own, so the verdict columns can
        // add up to less than the contacts.
        const std::string fields[] = {field(row.group->group.contestName),
                                      field(row.group->group.band),
                                      field(row.section),
                                      std::to_string(row.place),
                                      field(row.entry->call),
                                      field(row.entry->locator),
                                      number(result.claimed),
                                      std::to_string(result.adjudicated),
                                      std::to_string(row.entry->contacts.size()),
                                      std::to_string(result.count(Verdict::confirmed)),
                                      std::to_string(result.busted()),
                                      std::to_string(result.count(Verdict::notInLog)),
                                      std::to_string(result.count(Verdict::unique)),
                                      std::to_string(result.count(Verdict::noLog)),
                                      std::to_string(result.count(Verdict::outsideWindow)),
                                      std::to_string(result.count(Verdict::duplicate)),
                                      field(row.odxCall),
                                      field(row.odxLocator),
                                      number(row.odxKm)};
        // The comma goes before every field but the first, so no line ends in a separator.
        for (std::size_t i = 0; i < std::size(fields); ++i)
            text += (i ? "," : "") + fields[i];
        text += "\r\n";
    }
    return text;
}
