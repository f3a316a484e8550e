#include "mults/reference_lists.h"

#include "base/callsign.h"
#include "base/messages.h"
#include "base/text.h"

#include <cctype>
#include <memory>
#include <string>

void addCountrySynonym(reference_lists& lists, std::string_view synonym, std::string_view countryPrefix)
{
    if (synonym.find('-') != std::string_view::npos) {
        showMessage("Synonym ranges no longer allowed : " + std::string(synonym) + " for " +
                    std::string(countryPrefix));
        return;
    }
    country_entry* country = findCountryByPrimaryPrefix(lists, countryPrefix);
    if (!country || findCountryByPrefix(lists, synonym))
        return;
    auto entry = std::make_unique<country_synonym>();
    entry->key = trimBoth(synonym);
    entry->country = country;
    lists.countrySynonyms.insert(std::move(entry));
}

namespace {

// trimBoth without a copy: scoring looks prefixes up many times per contact.
std::string_view trimmedView(std::string_view text)
{
    auto blank = [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return std::isspace(u) || std::iscntrl(u);
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

country_synonym* findCountryByPrefix(const reference_lists& lists, std::string_view text)
{
    return lists.countrySynonyms.find(trimmedView(text));
}

country_entry* findCountryByPrimaryPrefix(const reference_lists& lists, std::string_view prefix)
{
    return lists.countries.find(trimmedView(prefix));
}

namespace {

country_entry* countryOf(const country_synonym* synonym)
{
    return synonym ? synonym->country : nullptr;
}

// Length of the call's leading digits followed by its letters: the shortest prefix worth trying.
std::size_t leadingPrefixLength(std::string_view call)
{
    std::size_t j = 0;
    while (j < call.size() && std::isdigit(static_cast<unsigned char>(call[j])))
        ++j;
    while (j < call.size() && std::isalpha(static_cast<unsigned char>(call[j])))
        ++j;
    return j;
}

} // namespace

country_entry* findCountry(const reference_lists& lists, const callsign& parts, std::string_view callText)
{
    if (!parts.portable.empty()) {
        if (country_entry* country = countryOf(findCountryByPrefix(lists, "/" + parts.portable)))
            return country;
    }
    // The longest listed prefix of the whole call wins, so a call whose letters belong to one
    // country but whose longer prefix is listed for another entity (EA8, OH0, CT3 ...) resolves
    // to that entity.
    const std::size_t shortest = std::max<std::size_t>(leadingPrefixLength(callText), 1);
    for (std::size_t length = callText.size(); length >= shortest; --length) {
        if (country_entry* country = countryOf(findCountryByPrefix(lists, callText.substr(0, length))))
            return country;
    }
    return countryOf(findCountryByPrefix(lists, parts.prefix));
}

district_entry* findDistrict(const reference_lists& lists, std::string_view text)
{
    if (district_entry* district = lists.districts.find(text))
        return district;
    if (district_synonym* synonym = lists.districtSynonyms.find(text))
        return synonym->district;
    for (district_entry* district : lists.districts) {
        const std::string_view name = district->name;
        const std::string_view lead = name.substr(0, name.find('('));
        // A district without a name would otherwise match every text.
        if (lead.empty() || text.size() < lead.size())
            continue;
        if (compareNoCaseN(lead, text, static_cast<int>(lead.size())) == 0)
            return district;
    }
    return nullptr;
}
