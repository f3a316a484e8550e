#pragma once
// The program's one settings file, "Contest.ini" in the working directory, and the thin
// accessors the rest of the system uses instead of the engine. Without an open profile the
// readers give their defaults and the writers do nothing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class INI_File;

enum ProfileEntry {
    peListBearings,
    peListMultiplierCountry,
    peListScore,
    peMouseUse,
    peMagneticVariation,
    peLocation,
    peCall,
    peOperator,
    peEditor,
    peSameSquareScore,
    peColourContests,
    peStatisticsDisplay,
    peKeysDisplay,
    peStatisticsPeriod1,
    peStatisticsPeriod2,
    peFullMultipliers,
    peTLC,
    peMultipliersDisplay,
    peKeyerModule,
    peKeyerEnabled,
    peCount
};

struct ProfileSetting {
    ProfileEntry id;
    const char* name;
    const char* section;
    const char* key;
    bool isText;
    const char* textDefault; // text settings
    int intDefault;          // integer settings
};

const ProfileSetting& profileSetting(ProfileEntry id);

// The open profile, or null.
INI_File* profileFile();

// Reads the file; on a missing or section-less file (the engine has shown its message)
// nothing stays open and the result is false.
bool openProfile(const std::string& fileName);
// Writes the profile back if it changed, then closes it.
void closeProfile();

// The integer value (the default as 0 or 1 when absent); flag is set to value != 0.
int getProfileBool(std::string_view section, std::string_view key, bool& flag, bool def);
// A text setting of the table; an integer row gives its value as text.
std::string getProfileEntry(ProfileEntry id);
std::string getProfileString(std::string_view section, std::string_view key, std::string_view def = {});
// No value deletes the key.
void writeProfileString(std::string_view section, std::string_view key, std::optional<std::string_view> value);
std::vector<std::string> getProfileKeys(std::string_view section);
// Deletes every key of the section; its header stays.
void clearProfileSection(std::string_view section);
void flushProfile();
