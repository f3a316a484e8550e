#include "mults/reference_loaders.h"

#include "base/input_file.h"
#include "base/messages.h"
#include "base/text.h"
#include "geo/position_text.h"
#include "mults/continent_flags.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

namespace {

// Longer lines end the reading of a file; what follows them is ignored, after a message.
constexpr std::size_t maxLineLength = 254;

// Each line of the bytes, NUL-terminated in a buffer of its own that the handler may split in
// place: one pass over the file as read, with no allocation per line.
template <class Handler>
void forEachLine(std::string_view bytes, std::string_view fileName, Handler&& handle)
{
    char line[maxLineLength + 1];
    long number = 1;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        if (text.size() > maxLineLength) {
            showMessage("Line " + std::to_string(number) + " of " + std::string(fileName) + " is longer than " +
                        std::to_string(maxLineLength) + " characters; the rest of the file is not read");
            break;
        }
        text.copy(line, text.size());
        line[text.size()] = '\0';
        handle(line);
        ++number;
    }
}

using Reader = void (*)(std::string_view bytes, reference_lists& lists, std::string_view fileName);

bool readFile(const char* fileName, const char* description, reference_lists& lists, Reader read)
{
    // Read into the lists' own memory, which the kernel may back with huge pages: the country
    // file's hundreds of pages would otherwise each cost a page fault at every start. The text
    // stays there, unused, until the lists are dropped.
    std::pmr::string bytes(lists.memory.resource());
    if (!readNamedInput(fileName, description, bytes))
        return false;
    read(bytes, lists, fileName);
    return true;
}

bool isDataLine(const char* line)
{
    const unsigned char first = static_cast<unsigned char>(line[0]);
    return first == '/' || std::isalpha(first) || std::isdigit(first);
}

constexpr int maxFields = 255;

// The lines of a synonym or district file that start like a prefix or a code, split at commas.
template <class Handler>
void forEachDataLine(std::string_view bytes, std::string_view fileName, Handler&& handle)
{
    forEachLine(bytes, fileName, [&](char* line) {
        if (!isDataLine(line))
            return;
        char* fields[maxFields];
        bool terminatorSeen;
        splitFields(line, ',', fields, maxFields, 0, terminatorSeen);
        handle(fields);
    });
}

template <class Entry>
void numberEntries(const mult_list<Entry>& list)
{
    std::int32_t index = 0;
    for (Entry* entry : list)
        entry->index = index++;
}

// An entity of the country file: a header line, then prefix lines up to one holding ';'.
class CountryFileReader {
public:
    explicit CountryFileReader(reference_lists& lists) : lists_(lists) {}

    void line(char* text)
    {
        if (text[0] == '#')
            return;
        if (!inEntity_) {
            header(text);
            inEntity_ = true;
        } else {
            prefixes(text);
        }
    }

private:
    void header(char* text)
    {
        char* fields[9];
        bool terminatorSeen;
        splitFields(text, ':', fields, 9, 0, terminatorSeen);
        primaryPrefix_ = trimBoth(fields[7]);
        country_ = nullptr;
        skipEntity_ = !primaryPrefix_.empty() && primaryPrefix_[0] == '*';
        // An entity on a continent that is not counted still claims its prefixes, as no country.
        if (skipEntity_ || continentSwitchedOff(trimBoth(fields[3])))
            return;
        const double latitude = std::strtod(fields[4], nullptr);
        const double westLongitude = std::strtod(fields[5], nullptr);
        country_entry country;
        country.prefix = primaryPrefix_;
        country.name = trimBoth(fields[0]);
        country.loc.loc = trimBoth(latLongToLoc(latitude, -westLongitude));
        lists_.countries.insert(std::move(country));
        // A primary prefix listed twice keeps its first entity.
        country_ = lists_.countries.find(primaryPrefix_);
    }

    // Items are split at ',' and ';' as they are met rather than all 99 first: the 99th takes the
    // rest of the line, and the first empty one ends them.
    void prefixes(char* text)
    {
        constexpr int maxItems = 99;
        const bool lastLine = std::strchr(text, ';') != nullptr;
        if (!skipEntity_) {
            char* next = text;
            for (int i = 0; i < maxItems; ++i) {
                while (*next == ' ')
                    ++next;
                char* item = next;
                if (i + 1 < maxItems) {
                    next += std::strcspn(next, ",;");
                    if (*next)
                        *next++ = '\0';
                }
                if (item[0] == '\0')
                    break;
                // Zone, position and continent annotations of a single prefix are not part of it.
                item[std::strcspn(item, "({[<")] = '\0';
                addCountryFileKey(lists_, item, primaryPrefix_, country_);
            }
        }
        if (lastLine)
            inEntity_ = false;
    }

    reference_lists& lists_;
    bool inEntity_ = false;
    bool skipEntity_ = false;
    std::string primaryPrefix_;
    country_entry* country_ = nullptr; // null while the entity is not counted
};

} // namespace

const char* const referenceFileNames[4] = {"cty.dat", "cty.SYN", "district.CTL", "district.SYN"};

void readCountryFile(std::string_view bytes, reference_lists& lists, std::string_view fileName)
{
    // Each key ends at a comma or a semicolon; a whole call's starts with '='.
    const auto countOf = [&](char c) { return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), c)); };
    const std::size_t wholeCalls = countOf('='), keys = countOf(',') + countOf(';');
    lists.wholeCalls.reserve(lists.wholeCalls.size() + wholeCalls);
    lists.countrySynonyms.reserve(lists.countrySynonyms.size() + (keys > wholeCalls ? keys - wholeCalls : 0));
    CountryFileReader reader(lists);
    forEachLine(bytes, fileName, [&](char* line) { reader.line(line); });
    numberEntries(lists.countries);
}

void readCountrySynonymFile(std::string_view bytes, reference_lists& lists, std::string_view fileName)
{
    forEachDataLine(bytes, fileName, [&](char** fields) {
        for (int i = 1; i < maxFields && fields[i][0] != '\0'; ++i)
            addCountrySynonym(lists, fields[i], fields[0]);
    });
}

void readDistrictFile(std::string_view bytes, reference_lists& lists, std::string_view fileName)
{
    forEachDataLine(bytes, fileName, [&](char** fields) {
        district_entry district;
        // The code and the country prefixes are taken as written, blanks before a comma included.
        district.code = fields[0];
        district.name = trimBoth(fields[1]);
        district.country = lists.countries.find(fields[2]);
        district.country2 = lists.countries.find(fields[3]);
        district.loc.loc = trimBoth(fields[4]);
        lists.districts.insert(std::move(district));
    });
    numberEntries(lists.districts);
}

void readDistrictSynonymFile(std::string_view bytes, reference_lists& lists, std::string_view fileName)
{
    forEachDataLine(bytes, fileName, [&](char** fields) {
        district_entry* district = lists.districts.find(fields[0]);
        if (!district)
            return;
        const std::string_view key = fields[1];
        lists.districtSynonyms.insertIfAbsent(key, [&] { return district_synonym{lists.memory.keep(key), district}; });
    });
}

bool loadCountries(reference_lists& lists)
{
    readContinentFlags();
    return readFile(referenceFileNames[0], "CT9 Country File", lists, readCountryFile);
}

bool loadCountrySynonyms(reference_lists& lists)
{
    return readFile(referenceFileNames[1], "Country Synonym File", lists, readCountrySynonymFile);
}

bool loadDistricts(reference_lists& lists)
{
    return readFile(referenceFileNames[2], "District Control File", lists, readDistrictFile);
}

bool loadDistrictSynonyms(reference_lists& lists)
{
    return readFile(referenceFileNames[3], "District Synonym File", lists, readDistrictSynonymFile);
}

std::vector<std::string> loadReferenceLists(reference_lists& lists)
{
    bool (*const loaders[])(reference_lists&) = {loadCountries, loadCountrySynonyms, loadDistricts,
                                                 loadDistrictSynonyms};
    static_assert(std::size(loaders) == std::size(referenceFileNames));
    std::vector<std::string> unread;
    for (std::size_t i = 0; i < std::size(loaders); ++i)
        if (!loaders[i](lists))
            unread.push_back(referenceFileNames[i]);
    return unread;
}
