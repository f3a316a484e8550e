/*
 * Builds the texts that name countries and districts afresh on each call, a country's synonyms by
 * walking the synonym list in key order, and caches each country's UK count in its entry.
 */
#include "mults/mult_entries.h"

#include "base/text.h"
#include "mults/reference_lists.h"

#include <array>

std::string country_entry::displayText(bool) const
{
    return prefix;
}

std::string country_entry::additionalText(const reference_lists& lists) const
{
    std::string text = ":";
    for (const country_synonym* synonym : lists.countrySynonyms) {
        if (synonym->country != this)
            continue;
        // Tested before appending, so the text can pass the limit: at 179 characters a key GM
        // still makes it 182.
        if (text.size() >= 180)
            break;
        text += ' ';
        text += synonym->key;
    }
    return text;
}

std::string district_entry::displayText(bool withCountries) const
{
    std::string text = code;
    if (withCountries) {
        text += '(';
        if (country)
            text += country->prefix;
        text += '/';
        if (country2)
            text += country2->prefix;
        text += ')';
    }
    return text;
}

int ukCountryCount(const country_entry& country)
{
    // Zero is a cached answer too; changing prefix after the first call would leave the old count.
    if (country.ukMults != -1)
        return country.ukMults;
    struct UkCount {
        const char* prefix;
        int count;
    };
    static constexpr std::array<UkCount, 7> table{{
        {"G", 1},
        {"GD", 1},
        {"GI", 6},
        {"GJ", 1},
        {"GM", 3},
        {"GU", 1},
        {"GW", 1},
    }};
    int count = 0;
    for (const UkCount& row : table) {
        if (compareNoCase(country.prefix, row.prefix) == 0) {
            count = row.count;
            break;
        }
    }
    country.ukMults = static_cast<std::int8_t>(count);
    return count;
}
