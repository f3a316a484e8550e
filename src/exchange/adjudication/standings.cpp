/*
 * Sorts each group's entries into section tables and flattens them into rows for the CSV, HTML and
 * JSON writers. Members are positions within a group, which index its results directly and reach
 * the entries through the group's index list. The rows keep pointers to the groups and entries
 * passed in, so those must outlive the rows and must not be moved meanwhile.
 */
#include "exchange/adjudication/standings.h"

#include "exchange/adjudication/adjudication.h"
#include "exchange/adjudication/adjudication_rules.h"

#include <algorithm>
#include <cctype>

std::vector<SectionStanding> standings(const AdjudicatedGroup& group, const std::vector<Entry>& entries,
                                       const AdjudicationRules& rules)
{
    std::vector<SectionStanding> tables;
    // Finds a table by name or appends it. The reference is good only until the next append, which
    // may move the tables, so callers use it at once.
    auto tableOf = [&tables](const std::string& name) -> SectionStanding& {
        for (SectionStanding& table : tables)
            if (table.name == name)
                return table;
        return tables.emplace_back(SectionStanding{name, {}});
    };
    // Seeding the tables from the rules fixes their order. Codes that share a name share one
    // table.
    for (const auto& [code, name] : rules.sections)
        tableOf(name);
    for (std::size_t m = 0; m < group.group.entries.size(); ++m)
        tableOf(rules.sectionName(entries[group.group.entries[m]].section)).members.push_back(m);
    // Sections of the rules that nobody entered are dropped only now, after every entry has found
    // its table.
    std::erase_if(tables, [](const SectionStanding& table) { return table.members.empty(); });
    for (SectionStanding& table : tables)
        std::sort(table.members.begin(), table.members.end(), [&](std::size_t a, std::size_t b) {
            const long long scoreA = group.results[a].adjudicated, scoreB = group.results[b].adjudicated;
            if (scoreA != scoreB)
                return scoreA > scoreB;
            return entries[group.group.entries[a]].call < entries[group.group.entries[b]].call;
        });
    return tables;
}

std::string reportName(const Entry& entry, bool severalGroups)
{
    // The band is joined on before the replacement below, so it is cleaned along with the call.
    std::string name = severalGroups ? entry.call + "_" + entry.band : entry.call;
    // Only letters, digits and "_" reach the file system: a call or band is no path.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            c = '-';
    return name;
}

std::vector<ResultRow> resultRows(const std::vector<AdjudicatedGroup>& groups, const std::vector<Entry>& entries,
                                  const AdjudicationRules& rules)
{
    std::vector<ResultRow> rows;
    for (const AdjudicatedGroup& group : groups)
        for (const SectionStanding& table : standings(group, entries, rules)) {
            int place = 0;
            for (std::size_t member : table.members) {
                const Entry& entry = entries[group.group.entries[member]];
                const EntryResult& result = group.results[member];
                // Places simply count up, so two entries with 500 points each get places 1 and 2,
                // in order of their calls.
                ResultRow row{&group, table.name, ++place, member, &entry, {}, {}, -1};
                // Without a scoring contact that has a distance, the texts stay empty and the
                // distance stays -1.
                if (result.odxContact >= 0) {
                    const auto odx = static_cast<std::size_t>(result.odxContact);
                    row.odxCall = entry.contacts[odx].call;
                    row.odxLocator = entry.contacts[odx].locator;
                    row.odxKm = result.scores[odx].km;
                }
                rows.push_back(std::move(row));
            }
        }
    return rows;
}
