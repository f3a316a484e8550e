#include "exchange/adif/adif_tables.h"

#include "base/text.h"
#include "exchange/band_table.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> modes{{
    {"A1A", "CW"},
    {"J3E", "SSB"},
    {"F3E", "FM"},
}};

} // namespace

std::string adifBand(std::string_view band)
{
    const Band* known = parseBand(band);
    return known ? known->adifName : std::string(band);
}

std::string adifMode(std::string_view mode)
{
    for (const auto& [name, adif] : modes)
        if (compareNoCase(mode, name) == 0)
            return std::string(adif);
    return std::string(mode);
}

std::string adifField(std::string_view name, std::string_view value)
{
    if (value.empty())
        return {};
    return "<" + std::string(name) + ":" + std::to_string(value.size()) + ">" + std::string(value);
}

std::string adifField(std::string_view name, int value)
{
    return adifField(name, std::to_string(value));
}
