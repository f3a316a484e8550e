// The four reference-file readers on arbitrary text, then lookups in what they built.
// The input is split at the first three bytes 0x01 into the country file, the country synonym
// file, the district file and the district synonym file.

#include "base/callsign.h"
#include "fuzz_support.h"
#include "mults/reference_loaders.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietMessages();
    const std::string input(fuzz::text(data, size));
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t cut = input.find('\x01', start);
        if (cut == std::string::npos)
            break;
        parts.push_back(input.substr(start, cut - start));
        start = cut + 1;
    }
    parts.push_back(input.substr(start));
    parts.resize(4);

    reference_lists lists;
    void (*const readers[4])(std::string_view, reference_lists&, std::string_view) = {
        readCountryFile, readCountrySynonymFile, readDistrictFile, readDistrictSynonymFile};
    for (int i = 0; i < 4; ++i)
        readers[i](parts[static_cast<std::size_t>(i)], lists, referenceFileNames[i]);

    for (const std::string& text :
         {std::string("G4ABC/P"), std::string("F/G4ABC"), parts[1].substr(0, 15), parts[3].substr(0, 15)}) {
        std::string callText;
        callsign call(text, callText);
        if (call.parse(callText) == 0)
            findCountry(lists, call, callText);
        findDistrict(lists, text);
    }
    for (const country_entry* country : lists.countries) {
        country->additionalText(lists);
        ukCountryCount(*country);
    }
    for (const district_entry* district : lists.districts)
        district->displayText(true);
    return 0;
}
