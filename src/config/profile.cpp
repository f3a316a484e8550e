/*
 * Keeps at most one INI_File open in a file-local pointer and sends the accessors' reads and
 * writes through it. openProfile fills the pointer and closeProfile empties it; in between,
 * readers pass their default down to the engine, and while the pointer is null they work out the
 * default here. The settings table supplies section, key and default to getProfileEntry, which
 * then reads through getProfileString like any other caller. clearProfileSection is built from the
 * key listing and writes that carry no value.
 */
#include "config/profile.h"

#include "config/ini_file.h"

#include <memory>

namespace {

// Values and key listings are read through buffers of these sizes, which cut what is longer.
constexpr int valueBufferSize = 255;
constexpr int keyListBufferSize = 1024;

// Rows are found by position, not by their id, so they must stand in the order of ProfileEntry. An
// enumerator added without a row still compiles, but leaves a last row whose section and key are
// null pointers.
const ProfileSetting settings[peCount] = {
    {peListBearings, "peListBearings", "List", "Bearings", false, "", 1},
    {peListMultiplierCountry, "peListMultiplierCountry", "List", "Multiplier Country", false, "", 0},
    {peListScore, "peListScore", "List", "Score", false, "", 1},
    {peMouseUse, "peMouseUse", "Mouse", "Use", false, "", 1},
    {peMagneticVariation, "peMagneticVariation", "General", "Magnetic Variation", false, "", 0},
    {peLocation, "peLocation", "General", "Location", true, "", 0},
    {peCall, "peCall", "General", "Call", true, "", 0},
    {peOperator, "peOperator", "General", "Operator", true, "", 0},
    {peEditor, "peEditor", "General", "Editor", true, "edit", 0},
    {peSameSquareScore, "peSameSquareScore", "General", "Same Square Score", false, "", 1},
    {peColourContests, "peColourContests", "General", "Colour Contests", false, "", 0},
    {peStatisticsDisplay, "peStatisticsDisplay", "Statistics", "Display", false, "", 0},
    {peKeysDisplay, "peKeysDisplay", "Keys", "Display", false, "", 0},
    {peStatisticsPeriod1, "peStatisticsPeriod1", "Statistics", "Period 1", false, "", 10},
    {peStatisticsPeriod2, "peStatisticsPeriod2", "Statistics", "Period 2", false, "", 60},
    {peFullMultipliers, "peFullMultipliers", "Multipliers", "Full Multipliers", false, "", 0},
    {peTLC, "peTLC", "Multipliers", "TLC", true, "IO74", 0},
    {peMultipliersDisplay, "peMultipliersDisplay", "Multipliers", "Display", false, "", 0},
    {peKeyerModule, "peKeyerModule", "Keyer", "Keyer Module", true, "kxmodule.dll", 0},
    {peKeyerEnabled, "peKeyerEnabled", "Keyer", "Keyer Enabled", false, "", 0},
};

std::unique_ptr<INI_File> openFile;

} // namespace

// id must be below peCount, which is the number of rows and not a row itself.
const ProfileSetting& profileSetting(ProfileEntry id)
{
    return settings[id];
}

INI_File* profileFile()
{
    // The pointer is borrowed: it dangles after the next openProfile or closeProfile.
    return openFile.get();
}

bool openProfile(const std::string& fileName)
{
    // A profile already open is destroyed by this assignment, before refresh reads the new one.
    openFile = std::make_unique<INI_File>(fileName);
    if (openFile->refresh())
        return true;
    openFile.reset();
    return false;
}

void closeProfile()
{
    openFile.reset();
}

int getProfileBool(std::string_view section, std::string_view key, bool& flag, bool def)
{
    // The integer is returned as read, not reduced to 0 or 1: a value of 2 returns 2 and sets flag
    // to true.
    const int value = openFile ? openFile->getInt(section, key, def ? 1 : 0) : (def ? 1 : 0);
    flag = value != 0;
    return value;
}

std::string getProfileEntry(ProfileEntry id)
{
    const ProfileSetting& row = profileSetting(id);
    // An absent integer setting comes back as its default in text, "10" for peStatisticsPeriod1.
    // The temporary string lives until the call returns, so the view taken of it holds.
    return getProfileString(row.section, row.key,
                            row.isText ? std::string(row.textDefault) : std::to_string(row.intDefault));
}

std::string getProfileString(std::string_view section, std::string_view key, std::string_view def)
{
    std::string text;
    // With no file the default is cut to 254 characters, what a buffer of 255 holds besides its
    // NUL.
    if (openFile)
        openFile->getString(section, key, def, text, valueBufferSize);
    else
        text = def.substr(0, valueBufferSize - 1);
    return text;
}

void writeProfileString(std::string_view section, std::string_view key, std::optional<std::string_view> value)
{
    if (openFile)
        openFile->writeString(section, key, value);
}

std::vector<std::string> getProfileKeys(std::string_view section)
{
    std::vector<std::string> keys;
    if (!openFile)
        return keys;
    std::string listing;
    const int used = openFile->getString(section, std::nullopt, "", listing, keyListBufferSize);
    // An absent section gives its (empty) default and 0; a listing ends with an extra NUL.
    // Split by the count rather than at a double NUL so that an empty key is listed too.
    size_t start = 0;
    // For the keys A and BC the listing is A NUL BC NUL NUL with a count of 6: end runs from 0 to
    // 4, cuts at 1 and 4, and never reaches the extra NUL. Testing used first keeps a negative
    // count from turning into a huge size_t.
    for (size_t end = 0; used > 0 && end + 1 < static_cast<size_t>(used); ++end) {
        if (listing[end] != '\0')
            continue;
        keys.push_back(listing.substr(start, end - start));
        start = end + 1;
    }
    return keys;
}

void clearProfileSection(std::string_view section)
{
    // The keys are copied out before the first deletion, so deleting does not disturb the loop.
    for (const std::string& key : getProfileKeys(section))
        writeProfileString(section, key, std::nullopt);
}

void flushProfile()
{
    if (openFile)
        openFile->writeString(std::nullopt, std::nullopt, std::nullopt);
}
