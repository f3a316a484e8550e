/*
 * Translates band and mode names between a contest's own texts and ADIF, and writes ADIF fields.
 * Both mode directions search one table: from contest to ADIF by its first column, back by its
 * second. Bands go through parseBand either way.
 */
#include "exchange/adif/adif_tables.h"

#include "base/text.h"
#include "exchange/band_table.h"

#include <array>
#include <charconv>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> modes{{
    {"A1A", "CW"},
    {"J3E", "SSB"},
    {"F3E", "FM"},
    {"A3E", "AM"},
}};

bool same(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && compareNoCase(a, b) == 0;
}

} // namespace

std::string_view adifBand(std::string_view band)
{
    const Band* known = parseBand(band);
    return known ? std::string_view(known->adifName) : band;
}

std::string_view adifMode(std::string_view mode)
{
    for (const auto& [name, adif] : modes)
        if (compareNoCase(mode, name) == 0)
            return adif;
    return mode;
}

std::string contestModeOfAdif(std::string_view mode, std::string_view submode)
{
    std::string name = trimBoth(mode);
    if (same(name, "USB") || same(name, "LSB"))
        name = "SSB";
    // USB and LSB have become "SSB" by now, so they match here and give "J3E" whatever the submode
    // says.
    for (const auto& [contestMode, adif] : modes)
        if (same(name, adif))
            return std::string(contestMode);
    std::string sub = trimBoth(submode);
    if (same(sub, "USB") || same(sub, "LSB"))
        return "J3E";
    // MODE "MFSK" with SUBMODE "FT4" gives "FT4"; "ft8" without a submode gives "FT8".
    return upperCase(sub.empty() ? name : sub);
}

std::string contestBandOfAdif(std::string_view band)
{
    const Band* known = parseBand(band);
    return known ? known->bandText : std::string();
}

void appendAdifField(std::string& record, std::string_view name, std::string_view value)
{
    if (value.empty())
        return;
    // 24 characters hold the 20 digits of the largest 64-bit size, so to_chars cannot run out of
    // room.
    char length[24];
    record += '<';
    record += name;
    record += ':';
    record.append(length, std::to_chars(length, length + sizeof length, value.size()).ptr);
    record += '>';
    record += value;
}

void appendAdifField(std::string& record, std::string_view name, int value)
{
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    appendAdifField(record, name, std::string_view(digits, std::size_t(end - digits)));
}
