// The lists of worked countries, districts and locator squares, each with the first contacts
// that brought them. The contacts are gathered per multiplier in one walk over the contest, so
// a large contest with thousands of squares is listed in time linear in its size.

#include "base/leading_number.h"
#include "base/text.h"
#include "exchange/export_walk.h"
#include "exchange/export_writers.h"
#include "exchange/report.h"
#include "exchange/table/qso_table.h"
#include "log/contest.h"
#include "log/loc_list.h"
#include "mults/mult_entries.h"

#include <cctype>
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

// The first `limit` contacts per index, in contest order, of those with a positive score.
template <class IndexOf, class LimitOf>
std::vector<ContactList> gather(contest& log, std::size_t size, IndexOf indexOf, LimitOf limitOf)
{
    std::vector<ContactList> lists(size);
    for (int i = 0; i < log.contactTotal(); ++i) {
        prefetchContact(log, i);
        const contest_contact& c = *log.contactAt(i);
        if (c.score <= 0)
            continue;
        // A contact without the multiplier gives -1 and is passed over here; the bound also keeps
        // an index past the table from reaching lists.
        long index = indexOf(c);
        if (index < 0 || std::size_t(index) >= size)
            continue;
        ContactList& list = lists[std::size_t(index)];
        // The cap is asked per index, so it may differ between multipliers. Once a list is full,
        // later contacts are dropped, which leaves the earliest ones.
        if (list.size() < std::size_t(limitOf(index)))
            list.push_back(&c);
    }
    return lists;
}

std::string lowered(std::string_view text)
{
    std::string result(text);
    for (char& ch : result)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return result;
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

void writeCountryList(contest& log, writer& out)
{
    const auto& countries = log.context.countries;
    // lists[i] belongs to countries[i] only as long as each country's index equals its position in
    // the table.
    auto lists = gather(
        log, countries.size(), [](const contest_contact& c) { return c.country ? long(c.country->index) : -1L; },
        [](long) { return listedPerCountry; });
    std::vector<ListEntry> entries;
    // The contest's counts decide what is listed, not the gathered contacts, so a counted country
    // with none gathered still gets its name. The size test comes first in case countryCounts is
    // shorter than the table.
    for (std::size_t i = 0; i < countries.size(); ++i)
        if (i < log.countryCounts.size() && log.countryCounts[i] != 0)
            entries.push_back({countries[i]->prefix, &lists[i]});
    writeList(log, out, "Country", 12, entries, log.countryTotal);
}

void writeDistrictList(contest& log, writer& out)
{
    const auto& districts = log.context.districts;
    // A district shows two contacts more than ukCountryCount gives for its country: a count of 3
    // allows 5, and a district with no country gets 2.
    auto limitOf = [&](long index) {
        const country_entry* country = districts[std::size_t(index)]->country;
        return (country ? ukCountryCount(*country) : 0) + 2;
    };
    auto lists = gather(
        log, districts.size(), [](const contest_contact& c) { return c.district ? long(c.district->index) : -1L; },
        limitOf);
    std::vector<ListEntry> entries;
    for (std::size_t i = 0; i < districts.size(); ++i)
        if (i < log.districtCounts.size() && log.districtCounts[i] != 0)
            entries.push_back({districts[i]->code, &lists[i]});
    writeList(log, out, "District", 10, entries, log.districtTotal);
}

void writeLocatorList(contest& log, writer& out)
{
    // Contacts by the first four characters of their locator, case ignored.
    std::unordered_map<std::string, ContactList> bySquare;
    for (int i = 0; i < log.contactTotal(); ++i) {
        prefetchContact(log, i);
        const contest_contact& c = *log.contactAt(i);
        std::string_view loc = c.locValue.loc;
        loc = loc.substr(0, loc.find('\0'));
        if (c.score <= 0 || loc.size() < 4)
            continue;
        // IO91WM and io91ab both land under "io91". The lookup below folds its name the same way,
        // and the two must stay alike.
        ContactList& list = bySquare[lowered(loc.substr(0, 4))];
        if (list.size() < listedPerLocator)
            list.push_back(&c);
    }
    // Serves a counted square for which no contact was gathered, so writeList can follow the
    // pointer without a null test.
    static const ContactList none;
    std::vector<ListEntry> entries;
    for (std::size_t s = 0; s < log.squares.size(); ++s) {
        const loc_square* square = log.squares[s];
        for (int first = 0; first < 10; ++first)
            for (int second = 0; second < 10; ++second) {
                if (square->counts[first][second] == 0)
                    continue;
                // Field text "IO" with first 9 and second 1 gives "IO91"; the digits run from 00
                // to 99 within each field.
                std::string name = std::string(square->fieldText()) + char('0' + first) + char('0' + second);
                auto found = bySquare.find(lowered(name));
                entries.push_back({name, found == bySquare.end() ? &none : &found->second});
            }
    }
    writeList(log, out, "Locator", 12, entries, log.squareTotal);
}

} // namespace

// Writes only the lists whose multiplier is in use, all through one writer so that they follow
// each other on the same handle.
int writeMultiplierLists(contest& log, int handle)
{
    writer out(handle);
    if (log.countryMult)
        writeCountryList(log, out);
    if (log.districtMult)
        writeDistrictList(log, out);
    if (log.locatorMult)
        writeLocatorList(log, out);
    return 0;
}
