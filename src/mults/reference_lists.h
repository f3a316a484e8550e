#pragma once
// The reference lists that scoring consults: countries, prefixes and whole calls of countries,
// districts and other names of districts. Loaded once at start-up, read-only afterwards.

#include "mults/mult_entries.h"
#include "mults/mult_list.h"
#include "mults/reference_memory.h"

#include <string_view>

class callsign;

using country_list = mult_list<country_entry>;
using country_synonym_list = mult_list<country_synonym>;
using district_list = mult_list<district_entry>;
using district_synonym_list = mult_list<district_synonym>;

class reference_lists {
public:
    reference_memory memory; // first, so that it outlives the lists drawn from it
    country_list countries{memory.resource()};
    country_synonym_list countrySynonyms{memory.resource()};
    country_synonym_list wholeCalls{memory.resource()}; // the country file's "=CALL" entries, without the "="
    district_list districts{memory.resource()};
    district_synonym_list districtSynonyms{memory.resource()};

    // Drops every entry, synonyms first (they point at countries and districts), and gives
    // their memory back.
    void clear();
};

// Maps a prefix (or any text, such as "/MM") to the country with the given primary prefix.
// A synonym with '-' is refused with a message; an unknown country or a key already mapped
// adds nothing.
void addCountrySynonym(reference_lists& lists, std::string_view synonym, std::string_view countryPrefix);
// A key of a country file entity: "=CALL" joins the whole calls, any other text the prefixes.
// A null country is an entity that is not counted: its calls have no country, yet a shorter
// prefix of another entity does not take them. A key already present adds nothing; a range
// ("-") is refused with a message naming the entity's primary prefix.
void addCountryFileKey(reference_lists& lists, std::string_view key, std::string_view primaryPrefix,
                       country_entry* country);

// The synonym whose key equals the trimmed text, ignoring case; null when none.
country_synonym* findCountryByPrefix(const reference_lists& lists, std::string_view text);
// The country whose primary prefix equals the trimmed text, ignoring case; null when none.
country_entry* findCountryByPrimaryPrefix(const reference_lists& lists, std::string_view prefix);
// The country of a worked station, by the country file's rule: a portable designator that a
// synonym maps, then a whole-call entry equal to the call, then the longest listed prefix of
// the call text down to its first character. Null when that entry's entity is not counted.
country_entry* findCountry(const reference_lists& lists, const callsign& parts, std::string_view callText);
// The district named by an exchange text: by code, by synonym, then by the start of its name.
district_entry* findDistrict(const reference_lists& lists, std::string_view text);
