/*
 * Sorts entries by band text, then links those of a band in a union-find over their indexes, by
 * equal name letters or by contacts logged both ways. Links chain, so an entry joined to one
 * member belongs with all of them. A last pass in reading order turns each set into a group and
 * drops a repeated call within it; the group's name is picked once its members are known.
 */
#include "exchange/adjudication/contest_groups.h"

#include "base/messages.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <numeric>
#include <unordered_map>

namespace {

// The letters of a contest's name, upper case: years, spaces and punctuation differ between
// loggers. Empty when it has none.
std::string nameKey(const std::string& name)
{
    // "Field-Day 2016" gives FIELDDAY. The test against 0x80 keeps the bytes of accented letters
    // out even where the locale counts them as letters.
    std::string key;
    for (char c : name)
        if (std::isalpha(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
            key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

// Sets of entry indexes held as trees: parent_ gives each index's parent and a root is its own
// parent, so at first each entry is a set by itself.
class Joined {
public:
    explicit Joined(std::size_t count) : parent_(count) { std::iota(parent_.begin(), parent_.end(), std::size_t{0}); }
    std::size_t root(std::size_t i)
    {
        // Each step also hangs i under its grandparent, which shortens later searches: with 3
        // under 2, 2 under 1 and 1 under 0, root(3) visits 3, 1, 0 and leaves 3 directly under 1.
        while (parent_[i] != i)
            i = parent_[i] = parent_[parent_[i]];
        return i;
    }
    void join(std::size_t a, std::size_t b) { parent_[root(b)] = root(a); }

private:
    std::vector<std::size_t> parent_;
};

// Joins the entries of one band whose names agree or that logged each other.
void joinContests(const std::vector<Entry>& entries, const std::vector<std::size_t>& band, Joined& joined)
{
    std::unordered_map<std::string, std::size_t> byName;
    std::unordered_map<std::string_view, std::size_t> byCall;
    for (std::size_t i : band) {
        // Nameless entries are passed over here, since a shared empty key would join them all;
        // they can still be joined by their contacts.
        if (std::string key = nameKey(entries[i].contestName); !key.empty()) {
            auto [at, added] = byName.emplace(key, i);
            if (!added)
                joined.join(at->second, i);
        }
        byCall.emplace(entries[i].call, i);
    }
    // Each entry's calls worked, sorted, so that "did that one log me" is a search.
    std::unordered_map<std::size_t, std::vector<std::string_view>> worked;
    for (std::size_t i : band) {
        std::vector<std::string_view>& calls = worked[i];
        for (const EntryContact& c : entries[i].contacts)
            calls.push_back(c.call);
        std::sort(calls.begin(), calls.end());
        calls.erase(std::unique(calls.begin(), calls.end()), calls.end());
    }
    for (std::size_t i : band) {
        for (std::string_view call : worked[i]) {
            auto other = byCall.find(call);
            // Only one direction is checked per pair: the other finds this one in its own turn.
            if (other == byCall.end() || other->second >= i)
                continue;
            const std::vector<std::string_view>& back = worked[other->second];
            if (std::binary_search(back.begin(), back.end(), std::string_view(entries[i].call)))
                joined.join(other->second, i);
        }
    }
}

std::string commonestName(const std::vector<Entry>& entries, const std::vector<std::size_t>& members)
{
    // The map is ordered by name and max_element returns the first of equal counts, so a tie goes
    // to the name that sorts first. members must not be empty, or the iterator returned could not
    // be read.
    std::map<std::string, int> counts;
    for (std::size_t i : members)
        ++counts[entries[i].contestName];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

} // namespace

std::vector<ContestGroup> groupEntries(const std::vector<Entry>& entries)
{
    std::map<std::string, std::vector<std::size_t>> bands;
    for (std::size_t i = 0; i < entries.size(); ++i)
        bands[entries[i].band].push_back(i);
    Joined joined(entries.size());
    for (const auto& [band, members] : bands)
        joinContests(entries, members, joined);

    std::vector<ContestGroup> groups;
    std::unordered_map<std::size_t, std::size_t> groupOfRoot;
    std::vector<std::unordered_map<std::string_view, std::size_t>> callsOf;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // As i rises, a set gets its group at its earliest entry, whichever index is its root.
        // callsOf grows in step with groups, so one position serves both.
        auto [at, added] = groupOfRoot.emplace(joined.root(i), groups.size());
        if (added) {
            groups.push_back({entries[i].band, {}, {}});
            callsOf.emplace_back();
        }
        auto [first, fresh] = callsOf[at->second].emplace(entries[i].call, i);
        if (!fresh) {
            showMessage(entries[i].path + ": a second entry of " + entries[i].call + " (the first is " +
                        entries[first->second].path + "); left out");
            continue;
        }
        groups[at->second].entries.push_back(i);
    }
    for (ContestGroup& group : groups)
        group.contestName = commonestName(entries, group.entries);
    return groups;
}
