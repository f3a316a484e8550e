/*
 * Connects a contest's fields with a flat list of captioned items. The bindings table gives the
 * caption, type and accessors, and position is the link: item i of the list belongs to binding i,
 * with the station keys following from item 23 on. loadDetails and applyDetails walk both in step.
 * setDetail finds an item by caption and changes the list alone, so its change reaches the contest
 * only through applyDetails.
 */
#include "session/entry_details.h"

#include "base/text.h"
#include "exchange/band_table.h"
#include "log/contest.h"
#include "log/header_widths.h"
#include "log/scoring_scheme.h"

#include <array>

namespace {

using namespace header_width;

// The position carries the meaning: setDetail takes 0 as true.
const std::vector<std::string> logicalChoices = {"True", "False"};
// Positions match powerInWatts: 0 is false, 1 is true.
const std::vector<std::string> powerChoices = {"dbW", "Watts"};
// Positions are the values held in the contest's scoring field.
const std::vector<std::string> scoringChoices(scoringSchemeNames.begin(), scoringSchemeNames.end());

// One item: where its value lives in a contest. The two list items have no field of their own
// type and are handled by index.
struct Binding {
    const char* caption;
    DetailType type;
    // At most one of text and flag is set; both are null for the two list items.
    std::string* (*text)(contest&);
    bool* (*flag)(contest&);
    std::size_t maxLength = 0; // a text item's field width in the contest file
    DetailCheck check = DetailCheck::none;
};

// Positions in bindings, counted from 0; they must be adjusted when a row is inserted or moved.
constexpr std::size_t bandItem = 1;
constexpr int powerUnitsItem = 6;
constexpr int scoringItem = 9;
constexpr int locationItem = 5;

// TEXT(caption, field[, width[, check]])
#define TEXT(caption, field, ...)                                                                                      \
    {                                                                                                                  \
        caption, DetailType::text, [](contest& c) { return &c.field; }, nullptr __VA_OPT__(, ) __VA_ARGS__             \
    }
#define FLAG(caption, field)                                                                                           \
    {                                                                                                                  \
        caption, DetailType::logical, nullptr, [](contest& c) { return &c.field; }                                     \
    }

// Rows are applied from top to bottom, so Locator must stay above Location, whose turn triggers
// setHome.
const std::array<Binding, 23> bindings = {{
    TEXT("Contest Name", contestName, wName),
    TEXT("Band", band, wBand),
    TEXT("Callsign", myCall, wCall),
    TEXT("Locator", myLocator.loc, wLocator, DetailCheck::locator),
    FLAG("Allow Microwave Locs", allowMicrowaveLocs),
    TEXT("Location", location, wLocation),
    {"Power Units", DetailType::list, nullptr, nullptr},
    TEXT("Power", power, wPower),
    TEXT("Mode", mode, wMode),
    {"Scoring", DetailType::list, nullptr, nullptr},
    FLAG("Country Mult", countryMult),
    FLAG("District Mult", districtMult),
    FLAG("Locator Mult", locatorMult),
    FLAG("Enter Descriptive Location", descriptiveLocation),
    FLAG("After Event", afterEvent),
    FLAG("Read Only", readOnly),
    FLAG("Don't Include in match", noMatch),
    TEXT("Operator 1", operator1, wOperator),
    TEXT("Operator 2", operator2, wOperator),
    FLAG("Include RST", includeRst),
    FLAG("Include serial", includeSerial),
    FLAG("Inclode Loc", includeLoc),
    FLAG("Include QTH", includeQth),
}};

#undef TEXT
#undef FLAG

// Position of text among choices, ignoring case, or -1.
int choiceIndex(const std::vector<std::string>& choices, std::string_view text)
{
    // Lengths must agree too, so "Watt" does not pass for "Watts".
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].size() == text.size() && compareNoCase(choices[i], text) == 0)
            return static_cast<int>(i);
    return -1;
}

// The station details follow the contest's own items.
std::string* stationText(contest& log, std::size_t item)
{
    // Item 23 is station key 0. A smaller item would wrap the unsigned subtraction, so callers
    // start at bindings.size().
    return &(log.station.*(stationKeys()[item - bindings.size()].member));
}

std::size_t itemCount()
{
    return bindings.size() + stationKeys().size();
}

} // namespace

EntryDetails entryDetailItems()
{
    EntryDetails items;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const Binding& b = bindings[i];
        DetailItem item{b.caption, b.type, {}, {}, false, b.maxLength, b.check};
        if (b.type == DetailType::logical)
            item.choices = logicalChoices;
        else if (i == powerUnitsItem)
            item.choices = powerChoices;
        else if (i == scoringItem)
            item.choices = scoringChoices;
        items.push_back(std::move(item));
    }
    // Station items leave maxLength at 0, which means no limit.
    for (const StationKey& k : stationKeys())
        items.push_back({k.caption, DetailType::text, {}, {}, false});
    return items;
}

void loadDetails(EntryDetails& items, contest* log)
{
    if (!log)
        return;
    // Both bounds are tested, so a shorter list fills just the items it has.
    for (std::size_t i = 0; i < bindings.size() && i < items.size(); ++i) {
        const Binding& b = bindings[i];
        if (b.text)
            items[i].text = *b.text(*log);
        else if (b.flag)
            items[i].flag = *b.flag(*log);
        else if (i == powerUnitsItem)
            items[i].text = powerChoices[log->powerInWatts ? 1 : 0];
        else if (i == scoringItem && log->scoring < scoringChoices.size())
            items[i].text = scoringChoices[log->scoring];
    }
    for (std::size_t i = bindings.size(); i < itemCount() && i < items.size(); ++i)
        items[i].text = *stationText(*log, i);
}

void applyDetails(const EntryDetails& items, contest* log)
{
    if (!log)
        return;
    for (std::size_t i = 0; i < bindings.size() && i < items.size(); ++i) {
        const Binding& b = bindings[i];
        // The accessor returns a pointer into log, so assigning through it changes the contest
        // itself.
        if (b.text)
            *b.text(*log) = items[i].text;
        else if (b.flag)
            *b.flag(*log) = items[i].flag;
        else if (int at = choiceIndex(items[i].choices, items[i].text); at >= 0) {
            // Only the two list rows get here, so what is not power units is scoring; the third
            // scheme name is stored as 2.
            if (i == powerUnitsItem)
                log->powerInWatts = at != 0;
            else
                log->scoring = static_cast<std::uint8_t>(at);
        }
        // Locator and the microwave flag, items 3 and 4, are already in the contest by now.
        if (i == locationItem)
            log->setHome();
    }
    for (std::size_t i = bindings.size(); i < itemCount() && i < items.size(); ++i)
        *stationText(*log, i) = items[i].text;
}

DetailSet setDetail(EntryDetails& items, std::string_view caption, std::string_view value)
{
    for (DetailItem& item : items) {
        if (std::string_view(item.caption).size() != caption.size() || compareNoCase(item.caption, caption) != 0)
            continue;
        // The band is handled before the general text case, which would store any spelling as
        // given.
        if (std::string_view(item.caption) == bindings[bandItem].caption) {
            // Every form of a band ("145 MHz", "2m", "1,3 GHz" ...) is kept as the contest's text for it.
            const Band* band = parseBand(value);
            if (!band)
                return DetailSet::notABand;
            item.text = band->bandText;
            return DetailSet::set;
        }
        if (item.type == DetailType::text) {
            // Neither maxLength nor check is consulted here.
            item.text = value;
            return DetailSet::set;
        }
        int at = choiceIndex(item.choices, value);
        if (at < 0)
            return DetailSet::badValue;
        // "true" matches position 0 and sets the flag, "FALSE" matches 1 and clears it. A list
        // item takes the choice's own spelling, so "watts" becomes "Watts".
        if (item.type == DetailType::logical)
            item.flag = at == 0;
        else
            item.text = item.choices[static_cast<std::size_t>(at)];
        return DetailSet::set;
    }
    return DetailSet::unknownCaption;
}
