#pragma once
// Loading the reference lists from the files in the current directory, in the order
// cty.dat, cty.SYN, district.CTL, district.SYN: each file refers to what the earlier ones
// loaded. A file that cannot be opened is reported and leaves its list empty.

#include "mults/reference_lists.h"

#include <string>
#include <string_view>
#include <vector>

// The continent flags, then the CT9 country file "cty.dat": countries and their prefixes.
bool loadCountries(reference_lists& lists);
// "cty.SYN": further prefixes of countries (PREFIX,SYNONYM,SYNONYM...).
bool loadCountrySynonyms(reference_lists& lists);
// "district.CTL": CODE,NAME,COUNTRY,SECOND COUNTRY,LOCATOR.
bool loadDistricts(reference_lists& lists);
// "district.SYN": CODE,SYNONYM.
bool loadDistrictSynonyms(reference_lists& lists);
// All four in their order; whatever a loader manages to read is kept. Returns the names of
// the files that could not be read at all, whose lists stay empty.
std::vector<std::string> loadReferenceLists(reference_lists& lists);

// The four file names, in loading order.
extern const char* const referenceFileNames[4];

// The same readers on a file's bytes (the loaders above open the files by name); fileName is
// the name messages give the bytes.
void readCountryFile(std::string_view bytes, reference_lists& lists, std::string_view fileName = "cty.dat");
void readCountrySynonymFile(std::string_view bytes, reference_lists& lists, std::string_view fileName = "cty.SYN");
void readDistrictFile(std::string_view bytes, reference_lists& lists, std::string_view fileName = "district.CTL");
void readDistrictSynonymFile(std::string_view bytes, reference_lists& lists,
                             std::string_view fileName = "district.SYN");
