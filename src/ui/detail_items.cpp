/*
 * Converts a contest's fields to a fixed list of 23 captioned items and back. The two directions
 * are tied by position alone: the order in which loadDetails builds the list must match the
 * indexes applyDetails reads, and the captions play no part. List values travel as text and are
 * looked up among their choices on the way back.
 */
#include "ui/detail_items.h"

#include "ui/core.h"

#include <algorithm>
#include <strings.h>

namespace {

// The positions carry the meaning: 0 and 1 stand for powerInWatts false and true, and a scoring
// method's position is the number kept in log.scoring. Reordering either list changes what a
// contest's stored value says.
const std::vector<std::string> powerUnits = {"dbW", "Watts"};
const std::vector<std::string> scoringMethods = {"Points/Km", "Points/QSO", "G = 5 pts; rest = 1 pt"};

DetailItem text(const char* caption, const std::string& value)
{
    return {caption, DetailItem::Text, {}, value, false};
}

DetailItem logical(const char* caption, bool value)
{
    return {caption, DetailItem::Logical, {}, {}, value};
}

DetailItem list(const char* caption, const std::vector<std::string>& choices, std::size_t position)
{
    // A position past the end gives a text that matches no choice, so a scoring of 3 has no value
    // here and applyDetails leaves it at 3.
    return {caption, DetailItem::List, choices, position < choices.size() ? choices[position] : std::string(), false};
}

// Position of the item's value among its choices, ignoring case; -1 when absent.
int choiceOf(const DetailItem& item)
{
    auto found = std::find_if(item.choices.begin(), item.choices.end(),
                              [&item](const std::string& choice) { return strcasecmp(choice.c_str(), item.text.c_str()) == 0; });
    return found == item.choices.end() ? -1 : static_cast<int>(found - item.choices.begin());
}

} // namespace

std::vector<DetailItem> loadDetails(const contest& log)
{
    return {
        text("Contest Name", log.contestName),
        text("Band", log.band),
        text("Callsign", log.myCall),
        text("Locator", log.myLocator.loc),
        logical("Allow Microwave Locs", log.allowMicrowaveLocs),
        text("Location", log.location),
        list("Power Units", powerUnits, log.powerInWatts ? 1 : 0),
        text("Power", log.power),
        text("Mode", log.mode),
        list("Scoring", scoringMethods, log.scoring),
        logical("Country Mult", log.countryMult),
        logical("District Mult", log.districtMult),
        logical("Locator Mult", log.locatorMult),
        logical("Enter Descriptive Location", log.descriptiveLocation),
        logical("After Event", log.afterEvent),
        logical("Read Only", log.readOnly),
        logical("Don't Include in match", log.noMatch),
        text("Operator 1", log.operator1),
        text("Operator 2", log.operator2),
        logical("Include RST", log.includeRst),
        logical("Include serial", log.includeSerial),
        logical("Inclode Loc", log.includeLoc),
        logical("Include QTH", log.includeQth),
    };
}

void applyDetails(const std::vector<DetailItem>& items, contest& log)
{
    // The indexes below run up to 22, so a list of another length is refused whole, before the
    // contest is touched.
    if (items.size() != 23)
        return;
    log.contestName = items[0].text;
    log.band = items[1].text;
    log.myCall = items[2].text;
    log.myLocator.loc = items[3].text;
    log.allowMicrowaveLocs = items[4].flag;
    log.location = items[5].text;
    // Has to follow the new locator, since the home position is worked out from it.
    log.setHome();
    if (int unit = choiceOf(items[6]); unit >= 0)
        log.powerInWatts = unit != 0;
    log.power = items[7].text;
    log.mode = items[8].text;
    if (int method = choiceOf(items[9]); method >= 0)
        log.scoring = static_cast<std::uint8_t>(method);
    // In the order of items 10 to 16: flags[3], descriptiveLocation, takes items[13].
    bool* flags[] = {&log.countryMult, &log.districtMult, &log.locatorMult, &log.descriptiveLocation,
                     &log.afterEvent, &log.readOnly, &log.noMatch};
    for (std::size_t i = 0; i < std::size(flags); ++i)
        *flags[i] = items[10 + i].flag;
    log.operator1 = items[17].text;
    log.operator2 = items[18].text;
    // In the order of items 19 to 22, after the two operators: includes[2], includeLoc, takes
    // items[21].
    bool* includes[] = {&log.includeRst, &log.includeSerial, &log.includeLoc, &log.includeQth};
    for (std::size_t i = 0; i < std::size(includes); ++i)
        *includes[i] = items[19 + i].flag;
}
