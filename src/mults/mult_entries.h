#pragma once
// Entries of the reference lists: countries and districts (multipliers) and the synonyms that
// lead to them. The lists own the entries; contacts and synonyms only point at them. Synonyms
// are tens of thousands of plain pairs whose keys live in the lists' text arena, so that
// neither making nor dropping them costs an allocation each.

#include "base/locator.h"
#include "base/mobject.h"

#include <cstdint>
#include <string>
#include <string_view>

class reference_lists;

// What countries and districts have in common.
class mult_entry : public MObject {
public:
    std::int32_t index = -1; // position in its list once loaded
    locator loc;             // only shown, never validated
    std::string name;

    // The text that names the entry in multiplier lists.
    virtual std::string displayText(bool withCountries = false) const = 0;
    // Further text shown after it.
    virtual std::string additionalText(const reference_lists&) const { return {}; }
};

class country_entry : public mult_entry {
public:
    mutable std::int8_t ukMults = -1; // cached ukCountryCount; -1 until first asked
    std::string prefix;               // primary prefix, the list key

    std::string_view listKey() const { return prefix; }
    std::string displayText(bool withCountries = false) const override;
    // ":" and " KEY" for each synonym naming this country, while the text is under 180 characters.
    std::string additionalText(const reference_lists& lists) const override;
};

class district_entry : public mult_entry {
public:
    std::string code; // the list key
    country_entry* country = nullptr;
    country_entry* country2 = nullptr; // a second country it may also be claimed from

    std::string_view listKey() const { return code; }
    // The code; withCountries adds "(PREFIX/PREFIX2)".
    std::string displayText(bool withCountries = false) const override;
};

struct country_synonym {
    std::string_view key;             // a callsign prefix, or any text a lookup may ask for
    country_entry* country = nullptr; // null for an entity that is not counted

    std::string_view listKey() const { return key; }
};

struct district_synonym {
    std::string_view key;
    district_entry* district = nullptr;

    std::string_view listKey() const { return key; }
};

// How many contacts with each district of a country may count as district multipliers:
// G, GD, GJ, GU, GW 1; GI 6; GM 3; any other country 0. Cached in the entry.
int ukCountryCount(const country_entry& country);
inline bool isUkCountry(const country_entry& country)
{
    return ukCountryCount(country) >= 1;
}
