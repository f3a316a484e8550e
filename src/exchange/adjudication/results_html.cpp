/*
 * Renders the results as one HTML page with a heading per group and a table per section. It walks
 * the sorted rows of resultRows once and starts a new heading or table whenever the group or
 * section differs from the row before. This relies on rows of one section standing next to each
 * other. Text from the logs and rules goes through escaped before cells wraps it in tags.
 */
#include "exchange/adjudication/adjudication.h"
#include "exchange/adjudication/results_text.h"
#include "exchange/adjudication/standings.h"

namespace {

// Works in a single pass, so the "&" of an entity it has just written is not escaped again: "<b"
// becomes "&lt;b".
std::string escaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Values are inserted as they are, so the caller must escape them first. The tag is "th" for the
// heading row and "td" for the others.
std::string cells(std::initializer_list<std::string> values, const char* tag)
{
    std::string row = "<tr>";
    for (const std::string& value : values)
        row += std::string("<") + tag + ">" + value + "</" + tag + ">";
    return row + "</tr>\r\n";
}

std::string odxText(const ResultRow& row)
{
    // A negative distance means the entry has no ODX, and its cell stays empty.
    if (row.odxKm < 0)
        return {};
    return escaped(row.odxCall) + " " + escaped(row.odxLocator) + " " + std::to_string(row.odxKm) + " km";
}

} // namespace

std::string resultsHtml(const Adjudication& done, const AdjudicationRules& rules)
{
    std::string html = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>Results</title>\r\n"
                       "<style>table{border-collapse:collapse}td,th{border:1px solid #999;padding:2px 6px}"
                       "td{text-align:right}td:nth-child(2),td:nth-child(3){text-align:left}</style>\r\n"
                       "</head>\r\n<body>\r\n";
    const AdjudicatedGroup* group = nullptr;
    std::string section;
    for (const ResultRow& row : resultRows(done.groups, done.entries, rules)) {
        // Groups are compared by address, so a section of the same name in the next group still
        // gets its own table. The null start value makes the first row open one.
        if (row.group != group || row.section != section) {
            // The open table must be closed before a new heading is written; on the first row
            // there is none yet.
            if (group)
                html += "</table>\r\n";
            if (row.group != group)
                html += "<h1>" + escaped(row.group->group.contestName) + ", " + escaped(row.group->group.band) +
                        "</h1>\r\n";
            group = row.group;
            section = row.section;
            html += "<h2>" + escaped(section) + "</h2>\r\n<table>\r\n" +
                    cells({"Place", "Call", "Locator", "Claimed", "Adjudicated", "Confirmed", "Busted", "Not in log",
                           "Unique", "ODX"},
                          "th");
        }
        const EntryResult& result = row.group->results[row.member];
        html += cells({std::to_string(row.place), escaped(row.entry->call), escaped(row.entry->locator),
                       result.claimed < 0 ? std::string() : std::to_string(result.claimed),
                       std::to_string(result.adjudicated), std::to_string(result.count(Verdict::confirmed)),
                       std::to_string(result.busted()), std::to_string(result.count(Verdict::notInLog)),
                       std::to_string(result.count(Verdict::unique)), odxText(row)},
                      "td");
    }
    // The last table has no following row to close it. Without rows no table was opened, and
    // nothing is closed.
    if (group)
        html += "</table>\r\n";
    return html + "</body>\r\n</html>\r\n";
}
