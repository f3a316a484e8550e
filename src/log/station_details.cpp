/*
 * Holds the table that ties each key to its caption and its member, and everything else works from
 * it: lookup by name, writing the text and parsing it back. Reading the details derives the
 * companion path from the contest path, loads that file and parses it into an empty set.
 */
#include "log/station_details.h"

#include "base/input_file.h"
#include "base/text.h"

#include <algorithm>
#include <cctype>

namespace {

// The order here is the order of the lines that text() writes and of what stationKeys() hands out.
constexpr StationKey keys[] = {
    {"Section", "Section", &StationDetails::section},
    {"Club", "Club", &StationDetails::club},
    {"Entrant", "Name", &StationDetails::entrant},
    {"Address", "Address", &StationDetails::address},
    {"Address2", "Address 2", &StationDetails::address2},
    {"PostCode", "Post Code", &StationDetails::postCode},
    {"City", "City", &StationDetails::city},
    {"Country", "Country", &StationDetails::country},
    {"Phone", "Phone", &StationDetails::phone},
    {"Email", "E-mail", &StationDetails::email},
    {"Equipment", "Equipment", &StationDetails::equipment},
    {"Receiver", "Receiver", &StationDetails::receiver},
    {"Antenna", "Antenna", &StationDetails::antenna},
    {"AntennaHeight", "Antenna Height", &StationDetails::antennaHeight},
    {"Operators", "Operators", &StationDetails::operators},
    {"ContestDates", "Contest Dates", &StationDetails::contestDates},
    {"Exchange", "Exchange", &StationDetails::exchange},
};

const StationKey* keyNamed(std::string_view key)
{
    // The lengths must agree as well, so "Address" can't be taken for "Address2".
    for (const StationKey& k : keys)
        if (key.size() == std::char_traits<char>::length(k.key) && compareNoCase(key, k.key) == 0)
            return &k;
    return nullptr;
}

// A value stays on its one line.
std::string oneLine(std::string_view value)
{
    std::string kept(value);
    // A line break left inside a value would make parse() read the rest as a line of its own,
    // perhaps as another key.
    std::replace_if(
        kept.begin(), kept.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return kept;
}

} // namespace

std::span<const StationKey> stationKeys()
{
    return keys;
}

std::string* StationDetails::field(std::string_view key)
{
    const StationKey* k = keyNamed(key);
    return k ? &(this->*(k->member)) : nullptr;
}

const std::string* StationDetails::field(std::string_view key) const
{
    const StationKey* k = keyNamed(key);
    return k ? &(this->*(k->member)) : nullptr;
}

std::string StationDetails::text() const
{
    std::string out = "[Station]\r\n";
    for (const StationKey& k : keys)
        out += std::string(k.key) + "=" + oneLine(this->*(k.member)) + "\r\n";
    return out;
}

void StationDetails::parse(std::string_view text)
{
    while (!text.empty()) {
        std::size_t end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        // Only one character of a CR LF pair is dropped, so an empty line follows; having no '=',
        // it is skipped just as "[Station]" is.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        // The line is split at its first '=', so a value may contain more of them. When a key
        // comes twice, the later value stands.
        if (std::string* value = field(trimBoth(line.substr(0, equals))))
            *value = trimBoth(line.substr(equals + 1));
    }
}

std::string stationDetailsPath(const std::string& contestPath)
{
    std::size_t dot = contestPath.rfind('.');
    // A dot with a '/' after it belongs to a directory: "/logs.d/june" has no extension and
    // becomes "/logs.d/june.QZD".
    if (dot == std::string::npos || contestPath.find('/', dot) != std::string::npos)
        dot = contestPath.size();
    // The first letter of the extension decides: "june.log" gives "june.qzd" and "JUNE.LOG" gives
    // "JUNE.QZD". Without an extension the upper-case form is used.
    const bool lower = dot + 1 < contestPath.size() && std::islower(static_cast<unsigned char>(contestPath[dot + 1]));
    return contestPath.substr(0, dot) + (lower ? ".qzd" : ".QZD");
}

StationDetails readStationDetails(const std::string& contestPath)
{
    StationDetails details;
    std::string bytes;
    int error = 0;
    // Any read fault leaves the details empty, and the error number is not passed on to the
    // caller.
    if (readInputFile(stationDetailsPath(contestPath), bytes, error) == InputFault::none)
        details.parse(bytes);
    return details;
}
