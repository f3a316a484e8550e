#include "mults/reference_lists.h"

#include "base/callsign.h"
#include "base/messages.h"
#include "base/text.h"

#include <algorithm>
#include <string>

namespace {

bool refusedRange(std::string_view synonym, std::string_view countryPrefix)
{
    if (synonym.find('-') == std::string_view::npos)
        return false;
    showMessage("Synonym ranges no longer allowed : " + std::string(synonym) + " for " + std::string(countryPrefix));
    return true;
}

// The key must be trimmed already.
void addKey(reference_lists& lists, country_synonym_list& list, std::string_view key, country_entry* country)
{
    list.insertIfAbsent(key, [&] { return country_synonym{lists.memory.keep(key), country}; });
}

} // namespace

void reference_lists::clear()
{
    countrySynonyms.clear();
    wholeCalls.clear();
    districtSynonyms.clear();
    countries.clear();
    districts.clear();
    memory.release();
}

void addCountrySynonym(reference_lists& lists, std::string_view synonym, std::string_view countryPrefix)
{
    if (refusedRange(synonym, countryPrefix))
        return;
    if (country_entry* country = findCountryByPrimaryPrefix(lists, countryPrefix))
        addKey(lists, lists.countrySynonyms, trimBothView(synonym), country);
}

void addCountryFileKey(reference_lists& lists, std::string_view key, std::string_view primaryPrefix,
                       country_entry* country)
{
    if (refusedRange(key, primaryPrefix))
        return;
    key = trimBothView(key);
    if (!key.empty() && key.front() == '=')
        addKey(lists, lists.wholeCalls, trimBothView(key.substr(1)), country);
    else
        addKey(lists, lists.countrySynonyms, key, country);
}

country_synonym* findCountryByPrefix(const reference_lists& lists, std::string_view text)
{
    return lists.countrySynonyms.find(trimBothView(text));
}

country_entry* findCountryByPrimaryPrefix(const reference_lists& lists, std::string_view prefix)
{
    return lists.countries.find(trimBothView(prefix));
}

namespace {

country_entry* countryOf(const country_synonym* synonym)
{
    return synonym ? synonym->country : nullptr;
}

} // namespace

country_entry* findCountry(const reference_lists& lists, const callsign& parts, std::string_view callText)
{
    if (const std::string_view portable = parts.portable; !portable.empty()) {
        // "/" and the designator (the parser keeps it to three characters), without building a
        // string for every portable call.
        char designator[8] = {'/'};
        const std::size_t length = std::min(portable.size(), sizeof designator - 1);
        std::copy_n(portable.begin(), length, designator + 1);
        if (country_entry* country = countryOf(findCountryByPrefix(lists, {designator, length + 1})))
            return country;
    }
    callText = trimBothView(callText);
    if (const country_synonym* whole = lists.wholeCalls.find(callText))
        return whole->country;
    // The longest listed prefix wins, down to a single letter: GX4ABC is England's by "G", while
    // EA8ABC stays the Canaries' by "EA8" even when their continent is not counted.
    if (const country_synonym* synonym = lists.countrySynonyms.findLongestStart(callText))
        return synonym->country;
    return nullptr;
}

district_entry* findDistrict(const reference_lists& lists, std::string_view text)
{
    if (district_entry* district = lists.districts.find(text))
        return district;
    if (district_synonym* synonym = lists.districtSynonyms.find(text))
        return synonym->district;
    if (text.empty())
        return nullptr; // no start of a name is empty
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
