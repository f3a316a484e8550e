/*
 * Reads a cover sheet line by line up to the first line that begins with a digit, splits each at
 * its first colon and offers the value's first word to the call, locator or band its label names.
 * Every value goes through fill, so what the contest already holds, or an earlier line supplied,
 * wins. setHome runs once at the end, after call and locator have had their chance to be filled.
 */
#include "exchange/rsgb/rsgb_details.h"

#include "base/text.h"
#include "exchange/band_table.h"
#include "log/contest.h"

#include <cctype>
#include <string>

namespace {

bool labelHas(std::string label, std::string_view word)
{
    return upperCase(label).find(word) != std::string::npos;
}

void fill(std::string& into, std::string value)
{
    if (trimBoth(into).empty() && !value.empty())
        into = std::move(value);
}

// The first word of a value: "144 MHz" is band 144, "G4TVR/P (portable)" call G4TVR/P.
std::string firstWord(std::string_view value)
{
    std::string text = trimBoth(value);
    return text.substr(0, text.find(' '));
}

} // namespace

void readRsgbDetails(contest& target, std::string_view bytes)
{
    std::string_view rest(bytes);
    while (!rest.empty()) {
        std::size_t end = rest.find_first_of("\r\n");
        std::string_view line = rest.substr(0, end);
        // Only one end character is dropped, so CR LF leaves an empty line behind, which has no
        // colon and is passed over.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
            break; // the contacts begin
        std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        std::string label(line.substr(0, colon));
        std::string value = firstWord(line.substr(colon + 1));
        // A label that also says DX is about the station worked, not the log's own, so it must not
        // fill the call or the locator.
        if (labelHas(label, "CALL") && !labelHas(label, "DX")) {
            fill(target.myCall, upperCase(value));
        } else if (labelHas(label, "LOCATOR") && !labelHas(label, "DX")) {
            fill(target.myLocator.loc, upperCase(value));
        } else if (labelHas(label, "BAND")) {
            // A band parseBand knows is stored in the table's spelling, any other as the word
            // read.
            const Band* band = parseBand(value);
            fill(target.band, band ? band->bandText : value);
        }
    }
    target.setHome();
}
