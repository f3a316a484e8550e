/*
 * Builds the rules of an adjudication by laying the values of an INI file over the IARU Region 1
 * defaults. RulesFile fetches trimmed texts and checked numbers, and reports a bad value with its
 * path, section and key. The first bad value ends the reading, so a caller gets either a complete
 * set of rules or none.
 */
#include "exchange/adjudication/adjudication_rules.h"

#include "base/messages.h"
#include "base/text.h"
#include "config/ini_file.h"

#include <filesystem>

namespace {

// The INI key of each verdict's points, in Verdict order.
constexpr std::array<const char*, verdictCount> verdictKeys{
    "Confirmed",    "NoLog",         "Unique",        "NotInLog",  "BustedCall",
    "BustedSerial", "BustedLocator", "OutsideWindow", "Duplicate", "Unchecked"};

constexpr std::size_t iniValueMax = 256;

class RulesFile {
public:
    RulesFile(const std::string& path) : path_(path), file_(path) {}

    bool read() { return file_.refresh(); }

    // A key that is absent and one with a blank value both come back empty, which the callers take
    // as not given.
    std::string text(const char* section, const char* key)
    {
        std::string value;
        file_.getString(section, key, "", value, iniValueMax);
        return trimBoth(value);
    }

    // A whole number from low to high, or the given value when absent; false after a message.
    bool number(const char* section, const char* key, int low, int high, int& value)
    {
        const std::string found = text(section, key);
        if (found.empty())
            return true;
        try {
            std::size_t used = 0;
            const int read = std::stoi(found, &used);
            // stoi stops quietly at the first character that is no digit: "10min" reads as 10 with
            // used at 2 of 5 characters, and is refused here. Text without a leading number, or
            // one beyond int, throws and ends in the same refusal. value changes only on success.
            if (used == found.size() && read >= low && read <= high) {
                value = read;
                return true;
            }
        } catch (const std::exception&) {
        }
        return refuse(section, key, found, std::to_string(low) + " to " + std::to_string(high));
    }

    // Returns false every time, so that a reader can show the message and fail in one return
    // statement.
    bool refuse(const char* section, const char* key, const std::string& found, const std::string& expected)
    {
        showMessage(path_ + ": [" + section + "] " + key + "=" + found + " is not " + expected);
        return false;
    }

    // The keys of a section in file order with their values.
    std::vector<std::pair<std::string, std::string>> entries(const char* section)
    {
        std::vector<std::pair<std::string, std::string>> found;
        std::string keys;
        // Without a key, getString fills keys with the section's key names, each ended by a null
        // character. For "SO", "MO" the first name starts at 0 and the next at 3, its length plus
        // one further on.
        const int used = file_.getString(section, std::nullopt, "", keys, 65536);
        for (std::size_t at = 0; at < static_cast<std::size_t>(used) && keys[at] != '\0';) {
            const std::string key = keys.c_str() + at;
            at += key.size() + 1;
            std::string upper = trimBoth(key);
            // The code is stored in upper case because sectionName compares exactly; the value is
            // looked up by the key as the file spells it.
            found.emplace_back(upperCase(upper), text(section, key.c_str()));
        }
        return found;
    }

private:
    std::string path_;
    INI_File file_;
};

bool readScheme(RulesFile& file, AdjudicationRules& rules)
{
    const std::string scheme = file.text("Scoring", "Scheme");
    if (scheme.empty() || compareNoCase(scheme, "iaru") == 0)
        rules.scheme = PointsScheme::iaruKm;
    else if (compareNoCase(scheme, "contact") == 0)
        rules.scheme = PointsScheme::perContact;
    else if (compareNoCase(scheme, "claimed") == 0)
        rules.scheme = PointsScheme::claimed;
    else
        return file.refuse("Scoring", "Scheme", scheme, "iaru, contact or claimed");
    return true;
}

// Sets only the kept percentage of a unique call. The "Unique" key of [Kept] is read later and
// wins when both are given.
bool readUnique(RulesFile& file, AdjudicationRules& rules)
{
    const std::string unique = file.text("Matching", "Unique");
    if (unique.empty())
        return true;
    if (compareNoCase(unique, "count") == 0)
        rules.of(Verdict::unique).keptPercent = 100;
    else if (compareNoCase(unique, "zero") == 0)
        rules.of(Verdict::unique).keptPercent = 0;
    else
        return file.refuse("Matching", "Unique", unique, "count or zero");
    return true;
}

} // namespace

std::string AdjudicationRules::sectionName(const std::string& code) const
{
    // The first pair with the code decides; a later pair with the same code has no effect.
    for (const auto& [known, name] : sections)
        if (known == code)
            return name;
    return code.empty() ? "No section" : code;
}

AdjudicationRules iaruRegion1Rules()
{
    AdjudicationRules rules;
    // The verdicts not listed here (confirmed, no log, unique) stay at the VerdictPoints defaults,
    // 100 percent kept and no penalty.
    for (Verdict lost : {Verdict::notInLog, Verdict::bustedCall, Verdict::bustedSerial, Verdict::bustedLocator,
                         Verdict::outsideWindow, Verdict::duplicate, Verdict::unchecked})
        rules.of(lost).keptPercent = 0;
    rules.sections = {{"SINGLE", "Single operator"}, {"SO", "Single operator"}, {"SOSB", "Single operator"},
                      {"MULTI", "Multi operator"},   {"MO", "Multi operator"},  {"MOSB", "Multi operator"}};
    return rules;
}

std::optional<AdjudicationRules> readAdjudicationRules(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        showMessage(path + ": no such rules file");
        return std::nullopt;
    }
    RulesFile file(path);
    file.read();
    AdjudicationRules rules = iaruRegion1Rules();
    if (!file.number("Matching", "WindowMinutes", 0, 1440, rules.windowMinutes) || !readUnique(file, rules) ||
        !readScheme(file, rules))
        return std::nullopt;
    // One index serves verdictKeys and points, so a new verdict needs its key at the same
    // position. A penalty may exceed 100: at 200, a contact worth 300 points costs 600.
    for (std::size_t i = 0; i < verdictCount; ++i)
        if (!file.number("Kept", verdictKeys[i], 0, 100, rules.points[i].keptPercent) ||
            !file.number("Penalty", verdictKeys[i], 0, 1000, rules.points[i].penaltyPercent))
            return std::nullopt;
    // A [Sections] list replaces the default one as a whole, so a file that adds one code must
    // repeat the others it wants to keep.
    if (auto sections = file.entries("Sections"); !sections.empty())
        rules.sections = std::move(sections);
    return rules;
}
