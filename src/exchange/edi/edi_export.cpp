// The EDI (REG1TEST) entry (.EDI): the header, the remarks, one record per contact, the end.

#include "base/text.h"
#include "base/version.h"
#include "exchange/band_table.h"
#include "exchange/column_line.h"
#include "exchange/edi/edi_entry.h"
#include "exchange/edi/edi_tables.h"
#include "exchange/export_walk.h"
#include "exchange/export_writers.h"
#include "exchange/report.h"
#include "exchange/station_settings.h"
#include "log/contest.h"
#include "mults/mult_entries.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace {

// The claims of the records, summed in a pass over the contacts before any record is written:
// the header that carries them comes first.
struct Claims {
    int records = 0;
    int validQsos = 0;
    long long points = 0;
    int squares = 0;
    int exchanges = 0;
    int countries = 0;
    std::string firstDate, lastDate;

    long long score() const
    {
        int multipliers = squares + exchanges + countries;
        return multipliers > 0 ? points * multipliers : points;
    }
};

Claims claimsOf(contest& log)
{
    Claims claims;
    // Contacts come in runs of one date, which can change neither the first nor the last.
    std::uint64_t lastDate = ~std::uint64_t(0); // no date's word
    forEachStoredContact(log, [&](const log_contact& c) {
        if (c.isComment())
            return;
        ++claims.records;
        const std::uint64_t date = textWord(c.when.date);
        if (date != lastDate && !trimBothView(std::string_view(c.when.date)).empty()) {
            lastDate = date;
            char buffer[8];
            const std::string_view longDate = longDateOf(c.when, buffer);
            if (claims.firstDate.empty() || longDate < claims.firstDate)
                claims.firstDate = longDate;
            if (longDate > claims.lastDate)
                claims.lastDate = longDate;
        }
        if (c.flags & cfDeleted)
            return;
        int points = claimedPoints(c, log);
        claims.points += points;
        if (points > 0 && !isDuplicate(c))
            ++claims.validQsos;
        claims.squares += c.newSquare;
        claims.exchanges += c.newDistrict;
        claims.countries += c.newCountry;
    });
    return claims;
}

// A header value or a field: ASCII, line ends and other control bytes as "?".
char ediByte(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 126 ? '?' : c;
}

// trimBothView without a call for a field with no blank at either end, as nearly all are.
std::string_view trimmedField(std::string_view text)
{
    const auto printable = [](char c) { return c > ' ' && c < 0x7F; };
    if (text.empty() || (printable(text.front()) && printable(text.back())))
        return text;
    return trimBothView(text);
}

// A record built in place and appended whole, instead of piece by piece into the output: the
// contact's widths bound its fields, so that it never needs more than its room.
class RecordText {
public:
    RecordText& operator+=(std::string_view text)
    {
        if (!text.empty()) // an empty text may have no data at all, which memcpy must not be given
            std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
        return *this;
    }
    RecordText& operator+=(char c)
    {
        *at_++ = c;
        return *this;
    }
    void append(std::size_t count, char c) { at_ = std::fill_n(at_, count, c); }
    std::size_t size() const { return std::size_t(at_ - text_); }
    char* data() { return text_; }
    std::string_view view() const { return {text_, std::size_t(at_ - text_)}; }

private:
    char text_[256];
    char* at_ = text_;
};

// A record field: trimmed, ASCII, no ";" that would split it, at most limit characters.
template <class Line>
std::size_t appendField(Line& line, std::string_view text, std::size_t limit = std::string_view::npos)
{
    text = trimmedField(text).substr(0, limit);
    const std::size_t start = line.size();
    line += text;
    // Bounds held in locals, so that the compiler tests many bytes at a time.
    char* const first = line.data() + start;
    for (std::size_t i = 0; i < text.size(); ++i)
        first[i] = first[i] == ';' ? '?' : ediByte(first[i]);
    return text.size();
}

// A record field as a header value holds it.
std::string field(std::string_view text)
{
    std::string kept;
    appendField(kept, text);
    return kept;
}

// A serial of digits with at least three of them; anything else as it stands.
template <class Line>
void appendSerial(Line& line, std::string_view text)
{
    std::string_view serial = trimmedField(text);
    if (serial.empty() || serial.size() > 9 || !allDecimalDigits(serial)) {
        appendField(line, serial);
        return;
    }
    // The number's digits without their leading zeros, then zeros before them up to three.
    serial.remove_prefix(std::min(serial.find_first_not_of('0'), serial.size()));
    if (serial.size() < 3)
        line.append(3 - serial.size(), '0');
    line += serial;
}

template <class Line>
void appendLocator(Line& line, std::string_view text)
{
    const std::size_t start = line.size();
    appendField(line, text, 6);
    char* const first = line.data();
    for (std::size_t i = start; i < line.size(); ++i) {
        const char c = first[i];
        // Capitals and digits, nearly all of a locator, are their own upper case in every locale.
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            first[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
}

std::string locatorField(std::string_view text)
{
    std::string loc;
    appendLocator(loc, text);
    return loc;
}

void appendNumber(RecordText& line, long long value)
{
    char digits[24];
    line += std::string_view(digits, std::size_t(std::to_chars(digits, digits + sizeof digits, value).ptr - digits));
}

// The EDI code of each run of contacts in one mode, found once a run.
class ModeCodes {
public:
    int of(std::string_view mode)
    {
        if (!known_ || mode != last_) {
            last_ = mode;
            code_ = ediModeCode(mode);
            known_ = true;
        }
        return code_;
    }

private:
    std::string last_;
    int code_ = 0;
    bool known_ = false;
};

// The record of a contact: 15 fields separated by ";".
void fillRecord(RecordText& line, const contest& log, const contest_contact& c, ModeCodes& modes)
{
    appendField(line, std::string_view(c.when.date));
    line += ';';
    appendField(line, std::string_view(c.when.time));
    line += ';';
    const int mode = modes.of(std::string_view(c.mode));
    // A mistaken contact keeps its place in the serial flow.
    if (c.flags & cfDeleted) {
        line += "ERROR;";
        appendNumber(line, mode);
        line += ";;";
        appendSerial(line, std::string_view(c.serialSent));
        line += ";;;;;0;;;;";
        return;
    }
    appendField(line, std::string_view(c.callText));
    line += ';';
    appendNumber(line, mode);
    line += ';';
    appendField(line, std::string_view(c.rstSent));
    line += ';';
    appendSerial(line, std::string_view(c.serialSent));
    line += ';';
    appendField(line, std::string_view(c.rstRcvd));
    line += ';';
    appendSerial(line, std::string_view(c.serialRcvd));
    line += ';';
    // The received exchange, whenever the contact has one: the district found for it, else as entered.
    appendField(line, c.district ? std::string_view(c.district->code) : std::string_view(c.qth), 6);
    line += ';';
    appendLocator(line, std::string_view(c.locValue.loc));
    line += ';';
    appendNumber(line, claimedPoints(c, log));
    const auto mark = [&line](bool set, char letter) {
        line += ';';
        if (set)
            line += letter;
    };
    mark(c.newDistrict, 'N');
    mark(c.newSquare, 'N');
    mark(c.newCountry, 'N');
    mark(isDuplicate(c), 'D');
}

// Appends the record of a contact to line.
void appendRecord(std::string& line, const contest& log, const contest_contact& c, ModeCodes& modes)
{
    RecordText record;
    fillRecord(record, log, c, modes);
    line += record.view();
}

// Calls visit for each contact that has a record: every stored one but the comments.
template <class Visit>
void forEachRecordContact(contest& log, Visit visit)
{
    forEachStoredContact(log, [&visit](const log_contact& c) {
        if (!c.isComment())
            visit(c);
    });
}

// The operators of the entry, the contest's own first, then those of the contacts.
std::vector<std::string> operators(contest& log)
{
    std::vector<std::string> names;
    auto add = [&names](const std::string& name) {
        std::string kept = field(name);
        if (!kept.empty() && std::find(names.begin(), names.end(), kept) == names.end())
            names.push_back(kept);
    };
    add(log.operator1);
    add(log.operator2);
    OperatorNames used = operatorNames(log);
    for (const std::string& name : used.first)
        add(name);
    for (const std::string& name : used.second)
        add(name);
    return names;
}

// Fills the operator lines MOpe1 and MOpe2 with as many names as they hold.
std::pair<std::string, std::string> operatorLines(const std::vector<std::string>& names)
{
    constexpr std::size_t room = ediHeaderLineMax - 6; // after "MOpe1="
    std::string lines[2];
    int line = 0;
    for (const std::string& name : names) {
        auto fits = [&name](const std::string& into) {
            return into.size() + (into.empty() ? 0 : 1) + name.size() <= room;
        };
        if (!fits(lines[line]) && (line == 1 || !fits(lines[++line])))
            break;
        lines[line] += (lines[line].empty() ? "" : ";") + name;
    }
    return {lines[0], lines[1]};
}

// The IARU Region 1 robots want the handbook's band names; "BandNames=MHz" keeps the older
// "144 MHz" style for robots that want that.
BandNameStyle bandNameStyle(const std::string& setting)
{
    return compareNoCase(trimBoth(setting), "MHz") == 0 ? BandNameStyle::mhz : BandNameStyle::iaru;
}

} // namespace

std::string EdiEntry::value(std::string_view key) const
{
    for (const auto& [name, text] : header)
        if (name == key)
            return text;
    return {};
}

namespace {

// The header values in the order of the format, the claims among them.
std::vector<std::pair<std::string, std::string>> headerOf(contest& log, const Claims& claims)
{
    auto setting = [&log](const char* key) { return stationSetting(log, key); };
    const Band* band = parseBand(log.band);
    std::string locator = log.myLocator.loc.substr(0, 6);
    auto [operators1, operators2] = operatorLines(operators(log));
    std::string dx;
    if (const log_contact* best = log.bestDxContact())
        dx = field(best->callText) + ";" + locatorField(best->locValue.loc) + ";" + std::to_string(best->score);
    auto claim = [](long long count) { return std::to_string(count) + ";0;1"; };
    std::vector<std::pair<std::string, std::string>> header = {
        {"TName", log.contestName},
        {"TDate", !log.station.contestDates.empty() ? log.station.contestDates
                  : claims.firstDate.empty()        ? ""
                                                    : claims.firstDate + ";" + claims.lastDate},
        {"PCall", log.myCall},
        {"PWWLo", upperCase(locator)},
        {"PExch", setting("Exchange")},
        {"PAdr1", log.location},
        {"PAdr2", setting("Address2")},
        {"PSect", setting("Section")},
        {"PBand", band ? std::string(ediBandName(*band, bandNameStyle(setting("BandNames")))) : log.band},
        {"PClub", setting("Club")},
        {"RName", setting("Entrant")},
        {"RCall", log.operator1.empty() ? log.myCall : log.operator1},
        {"RAdr1", setting("Address")},
        {"RAdr2", setting("Address2")},
        {"RPoCo", setting("PostCode")},
        {"RCity", setting("City")},
        {"RCoun", setting("Country")},
        {"RPhon", setting("Phone")},
        {"RHBBS", setting("Email")},
        {"MOpe1", operators1},
        {"MOpe2", operators2},
        {"STXEq", setting("Equipment")},
        {"SPowe", log.powerInWatts ? log.power : dbToPowerText(log.power)},
        {"SRXEq", setting("Receiver")},
        {"SAnte", setting("Antenna")},
        {"SAntH", setting("AntennaHeight")},
        {"CQSOs", std::to_string(claims.validQsos) + ";1"},
        {"CQSOP", std::to_string(claims.points)},
        {"CWWLs", claim(claims.squares)},
        {"CWWLB", "0"},
        {"CExcs", claim(claims.exchanges)},
        {"CExcB", "0"},
        {"CDXCs", claim(claims.countries)},
        {"CDXCB", "0"},
        {"CToSc", std::to_string(claims.score())},
        {"CODXC", dx},
    };
    for (auto& [key, value] : header)
        value = ediText(trimBoth(value)).substr(0, ediHeaderLineMax - key.size() - 1);
    return header;
}

} // namespace

EdiEntry ediHeader(contest& log)
{
    EdiEntry entry;
    entry.header = headerOf(log, claimsOf(log));
    return entry;
}

EdiEntry ediEntry(contest& log)
{
    EdiEntry entry = ediHeader(log);
    ModeCodes modes;
    forEachRecordContact(log, [&](const log_contact& c) { appendRecord(entry.records.emplace_back(), log, c, modes); });
    return entry;
}

int writeEdi(contest& log, int handle)
{
    const Claims claims = claimsOf(log);
    writer out(handle);
    out.writeLine("[REG1TEST;1]");
    for (const auto& [key, value] : headerOf(log, claims))
        out.writeLine(key + "=" + value);
    out.writeLine("[Remarks]");
    out.writeLine("[QSORecords;" + std::to_string(claims.records) + "]");
    ModeCodes modes;
    forEachRecordContact(log, [&](const log_contact& c) {
        appendRecord(out.text(), log, c, modes);
        out.text() += "\r\n";
        out.recordDone();
    });
    // The last line names the program and its version.
    out.writeLine(std::string("[END;Tavrin ") + tavrinVersion + "]");
    return 0;
}
