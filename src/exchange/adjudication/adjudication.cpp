/*
 * Runs an adjudication in two stages: the files are first read into entries, which are then
 * grouped, cross-checked and rescored group by group. Entries already in memory can start at the
 * second stage.
 */
#include "exchange/adjudication/adjudication.h"

#include "exchange/adjudication/cross_check.h"
#include "exchange/adjudication/entry_reader.h"

Adjudication adjudicate(const std::vector<std::string>& paths, const AdjudicationRules& rules,
                        const AdjudicationProgress& progress)
{
    const std::vector<std::string> files = entryFiles(paths);
    std::vector<Entry> entries;
    entries.reserve(files.size());
    int leftOut = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (std::optional<Entry> entry = readEntryFile(files[i]))
            entries.push_back(std::move(*entry));
        else
            ++leftOut;
        // Called after unreadable files too, and after the last one, where false still leaves the
        // result without groups.
        if (progress && !progress(i + 1, files.size()))
            return {std::move(entries), {}, leftOut};
    }
    Adjudication result = adjudicateEntries(std::move(entries), rules);
    result.leftOut = leftOut;
    return result;
}

Adjudication adjudicateEntries(std::vector<Entry> entries, const AdjudicationRules& rules)
{
    Adjudication result;
    result.entries = std::move(entries);
    for (ContestGroup& group : groupEntries(result.entries)) {
        std::vector<const Entry*> members;
        // These pointers lead into result.entries, which must not grow or be reordered while they
        // are in use. The order of group.entries carries over to members, verdicts and results, so
        // index m means the same entry in each.
        for (std::size_t i : group.entries)
            members.push_back(&result.entries[i]);
        std::vector<std::vector<ContactVerdict>> verdicts = crossCheck(members, rules);
        AdjudicatedGroup done{std::move(group), {}};
        for (std::size_t m = 0; m < members.size(); ++m)
            done.results.push_back(rescore(*members[m], std::move(verdicts[m]), rules));
        result.groups.push_back(std::move(done));
    }
    return result;
}
