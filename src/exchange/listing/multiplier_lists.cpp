// The lists of worked countries, districts and locator squares, each with the first contacts
// that brought them. The contacts are gathered per multiplier in one walk over the contest, so
// a large contest with thousands of squares is listed in time linear in its size.

#include "base/leading_number.h"
#include "base/text.h"
#include "exchange/column_line.h"
#include "exchange/export_walk.h"
#include "exchange/export_writers.h"
#include "exchange/report.h"
#include "exchange/table/qso_table.h"
#include "log/contest.h"
#include "log/loc_list.h"
#include "mults/mult_entries.h"

#include <cctype>
#include <cstdint>
#include <unordered_map>

namespace {

constexpr int contactFieldWidth = 15;
constexpr int listedPerLocator = 3;
constexpr int listedPerCountry = 3;

using ContactList = std::vector<const contest_contact*>;

// A multiplier's name and a borrowed list of its contacts. The list is owned by the function that
// builds the entries and must stay in place until writeList has returned.
struct ListEntry {
    std::string name;
    const ContactList* contacts;
};

// The first four characters of a locator, lower-cased, as one number: the key of its square,
// hashed and compared without a string.
std::uint32_t squareKey(std::string_view loc)
{
    std::uint32_t key = 0;
    for (std::size_t i = 0; i < 4; ++i)
        key = key << 8 | static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(loc[i])));
    return key;
}

// The first contacts of each multiplier, in contest order, of those with a positive score:
// gathered for every list in one walk, since a large contest does not fit the caches.
struct Gathered {
    std::vector<ContactList> countries, districts;
    std::unordered_map<std::uint32_t, ContactList> squares; // by squareKey
};

void addTo(ContactList& list, std::size_t limit, const contest_contact& c)
{
    if (list.size() < limit)
        list.push_back(&c);
}

Gathered gather(contest& log)
{
    Gathered lists;
    const auto& districts = log.context.districts;
    if (log.countryMult)
        lists.countries.resize(log.context.countries.size());
    std::vector<std::size_t> districtLimits;
    if (log.districtMult) {
        lists.districts.resize(districts.size());
        for (const auto* district : districts)
            districtLimits.push_back(std::size_t((district->country ? ukCountryCount(*district->country) : 0) + 2));
    }
    for (int i = 0; i < log.contactTotal(); ++i) {
        prefetchContact(log, i);
        const contest_contact& c = *log.contactAt(i);
        if (c.score <= 0)
            continue;
        if (c.country && c.country->index >= 0 && std::size_t(c.country->index) < lists.countries.size())
            addTo(lists.countries[std::size_t(c.country->index)], listedPerCountry, c);
        if (c.district && c.district->index >= 0 && std::size_t(c.district->index) < lists.districts.size())
            addTo(lists.districts[std::size_t(c.district->index)], districtLimits[std::size_t(c.district->index)], c);
        if (log.locatorMult) {
            const std::string_view loc = std::string_view(c.locValue.loc);
            if (loc.size() >= 4)
                addTo(lists.squares[squareKey(loc)], listedPerLocator, c);
        }
    }
    return lists;
}

// One line per multiplier: its name at column 4, then one field per contact; the line ends
// after its last field.
void writeList(contest& log, writer& out, const std::string& kind, int nameWidth, const std::vector<ListEntry>& entries,
               int total)
{
    LineBuffer& line = out.buffer;
    writePageHeader(log, out, 0, 0, false, "    " + kind + " Multiplier List");
    for (const ListEntry& entry : entries) {
        // The buffer is shared by all lines, so it is blanked first; otherwise columns that no
        // field writes could show text of the line before.
        line.fill(' ', LineBuffer::capacity);
        int column = putField(line, "** " + oneLineText(entry.name) + " **", 4, nameWidth);
        for (const contest_contact* c : *entry.contacts) {
            column = putField(line, paddedSerial(leadingNumber(c->serialSent)) + " " + oneLineText(c->callText), column,
                              contactFieldWidth);
        }
        // The column now stands behind the last field, so the line ends there instead of running
        // on with the blanks from the fill.
        line.terminateAt(std::size_t(column));
        out.writeBuffer();
    }
    line.format("\r\n\r\n    Total %d %s multipliers", total, kind.c_str());
    out.writeBuffer();
    out.writePageBreak();
}

void writeCountryList(contest& log, writer& out, const Gathered& lists)
{
    const auto& countries = log.context.countries;
    std::vector<ListEntry> entries;
    for (std::size_t i = 0; i < countries.size(); ++i)
        if (i < log.countryCounts.size() && log.countryCounts[i] != 0)
            entries.push_back({countries[i]->prefix, &lists.countries[i]});
    writeList(log, out, "Country", 12, entries, log.countryTotal);
}

void writeDistrictList(contest& log, writer& out, const Gathered& lists)
{
    const auto& districts = log.context.districts;
    std::vector<ListEntry> entries;
    for (std::size_t i = 0; i < districts.size(); ++i)
        if (i < log.districtCounts.size() && log.districtCounts[i] != 0)
            entries.push_back({districts[i]->code, &lists.districts[i]});
    writeList(log, out, "District", 10, entries, log.districtTotal);
}

void writeLocatorList(contest& log, writer& out, const Gathered& lists)
{
    static const ContactList none;
    std::vector<ListEntry> entries;
    for (std::size_t s = 0; s < log.squares.size(); ++s) {
        const loc_square* square = log.squares[s];
        for (int first = 0; first < 10; ++first)
            for (int second = 0; second < 10; ++second) {
                if (square->counts[first][second] == 0)
                    continue;
                std::string name = std::string(square->fieldText()) + char('0' + first) + char('0' + second);
                // Only a name of four characters can be the key of a square.
                auto found = name.size() == 4 ? lists.squares.find(squareKey(name)) : lists.squares.end();
                entries.push_back({name, found == lists.squares.end() ? &none : &found->second});
            }
    }
    writeList(log, out, "Locator", 12, entries, log.squareTotal);
}

} // namespace

int writeMultiplierLists(contest& log, int handle)
{
    const Gathered lists = gather(log);
    writer out(handle);
    if (log.countryMult)
        writeCountryList(log, out, lists);
    if (log.districtMult)
        writeDistrictList(log, out, lists);
    if (log.locatorMult)
        writeLocatorList(log, out, lists);
    return 0;
}
