// The EDI (REG1TEST) entry (.EDI): the header, the remarks, one record per contact, the end.

#include "base/text.h"
#include "base/version.h"
#include "exchange/band_table.h"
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
#include <cstdio>

namespace {

// The claims of the records, summed as they are made.
struct Claims {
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

// A record field: ASCII, and no ";" that would split it.
std::string field(std::string_view text)
{
    std::string kept = ediText(trimBoth(text));
    std::replace(kept.begin(), kept.end(), ';', '?');
    return kept;
}

// A serial of digits with at least three of them; anything else as it stands.
std::string serialField(std::string_view text)
{
    std::string serial = field(text);
    if (serial.empty() || serial.size() > 9 ||
        !std::all_of(serial.begin(), serial.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return serial;
    char padded[16];
    std::snprintf(padded, sizeof padded, "%03ld", std::stol(serial));
    return padded;
}

std::string locatorField(std::string_view text)
{
    std::string loc = field(text).substr(0, 6);
    return upperCase(loc);
}

// The received exchange, whenever the contact has one: the district found for it, else as entered.
std::string exchangeField(const contest_contact& c)
{
    return field(c.district ? std::string_view(c.district->code) : std::string_view(c.qth)).substr(0, 6);
}

std::string joined(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i ? ";" : "") + fields[i];
    return line;
}

std::string record(const contest& log, const contest_contact& c, Claims& claims)
{
    std::string date = field(c.when.dateText(false));
    std::string time = field(c.when.timeText(false));
    std::string mode = std::to_string(ediModeCode(c.mode));
    if (!date.empty()) {
        std::string longDate = c.when.longDateText();
        if (claims.firstDate.empty() || longDate < claims.firstDate)
            claims.firstDate = longDate;
        claims.lastDate = std::max(claims.lastDate, longDate);
    }
    // A mistaken contact keeps its place in the serial flow.
    if (c.flags & cfDeleted)
        return joined({date, time, "ERROR", mode, "", serialField(c.serialSent), "", "", "", "", "0", "", "", "", ""});
    int points = claimedPoints(c, log);
    bool duplicate = isDuplicate(c);
    claims.points += points;
    if (points > 0 && !duplicate)
        ++claims.validQsos;
    claims.squares += c.newSquare;
    claims.exchanges += c.newDistrict;
    claims.countries += c.newCountry;
    return joined({date, time, field(c.callText), mode, field(c.rstSent), serialField(c.serialSent), field(c.rstRcvd),
                   serialField(c.serialRcvd), exchangeField(c), locatorField(c.locValue.loc), std::to_string(points),
                   c.newDistrict ? "N" : "", c.newSquare ? "N" : "", c.newCountry ? "N" : "", duplicate ? "D" : ""});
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

EdiEntry ediEntry(contest& log)
{
    EdiEntry entry;
    Claims claims;
    forEachStoredContact(log, [&](const log_contact& c) {
        if (!c.isComment())
            entry.records.push_back(record(log, c, claims));
    });
    auto setting = [&log](const char* key) { return stationSetting(log, key); };
    const Band* band = parseBand(log.band);
    std::string locator = log.myLocator.loc.substr(0, 6);
    auto [operators1, operators2] = operatorLines(operators(log));
    std::string dx;
    if (const log_contact* best = log.bestDxContact())
        dx = field(best->callText) + ";" + locatorField(best->locValue.loc) + ";" + std::to_string(best->score);
    auto claim = [](long long count) { return std::to_string(count) + ";0;1"; };
    entry.header = {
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
    for (auto& [key, value] : entry.header)
        value = ediText(trimBoth(value)).substr(0, ediHeaderLineMax - key.size() - 1);
    return entry;
}

int writeEdi(contest& log, int handle)
{
    EdiEntry entry = ediEntry(log);
    writer out(handle);
    out.writeLine("[REG1TEST;1]");
    for (const auto& [key, value] : entry.header)
        out.writeLine(key + "=" + value);
    out.writeLine("[Remarks]");
    out.writeLine("[QSORecords;" + std::to_string(entry.records.size()) + "]");
    for (const std::string& line : entry.records)
        out.writeLine(line);
    // The last line names the program and its version.
    out.writeLine(std::string("[END;Tavrin ") + tavrinVersion + "]");
    return 0;
}
