#include "exchange/adif/adif_tables.h"

#include "base/text.h"

#include <array>
#include <utility>

namespace {

using Mapping = std::pair<std::string_view, std::string_view>;

constexpr std::array bands{
    Mapping{"50", "6m"},      Mapping{"70", "4m"},      Mapping{"144", "2m"},
    Mapping{"432", "70cm"},   Mapping{"1296", "23cm"},  Mapping{"2300", "13cm"},
    Mapping{"2320", "13cm"},  Mapping{"3300", "9cm"},   Mapping{"5660", "6cm"},
    Mapping{"10000", "3cm"},  Mapping{"10GHz", "3cm"},
};

constexpr std::array modes{
    Mapping{"A1A", "CW"},
    Mapping{"J3E", "SSB"},
    Mapping{"F3E", "FM"},
};

template <std::size_t N>
std::string translate(const std::array<Mapping, N>& table, std::string_view text)
{
    for (const Mapping& mapping : table)
        if (compareNoCase(text, mapping.first) == 0)
            return std::string(mapping.second);
    return std::string(text);
}

} // namespace

std::string adifBand(std::string_view band)
{
    return translate(bands, band);
}

std::string adifMode(std::string_view mode)
{
    return translate(modes, mode);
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
