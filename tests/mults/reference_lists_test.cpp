/*
 * Reads the country, synonym and district files into lists and checks which country a call, and
 * which district a QTH, is resolved to. Some tests load real files from a temporary working
 * folder, others hand text straight to the readers. Countries have to be read first, because
 * synonyms and districts refer to them. Which countries are kept depends on continent flags that
 * live outside the lists and can be set by the open profile, so the folder class resets them
 * around its tests.
 */
#include "base/callsign.h"
#include "config/profile.h"
#include "mults/continent_flags.h"
#include "mults/reference_loaders.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

// A working folder with the given reference files; the lists are loaded from it as at start-up.
class ReferenceFolder {
public:
    // The flags are reset here and again in the destructor, since they outlast this object and a
    // profile used by one test would otherwise decide what the next one loads.
    ReferenceFolder() : cwd_(dir.path()) { resetContinentFlags(); }
    ~ReferenceFolder()
    {
        closeProfile();
        resetContinentFlags();
    }

    void write(const std::string& name, const std::string& bytes) const { dir.write(name, bytes); }
    void copyProject(const std::string& name) const
    {
        std::filesystem::copy_file(projectDataPath(name), dir.path() / name);
    }
    void useProfile(const std::string& text) const
    {
        // A failed assertion leaves only this helper, not the calling test, which then goes on
        // without the profile.
        write("Contest.ini", text);
        ASSERT_TRUE(openProfile("Contest.ini"));
    }
    void load() { loadReferenceLists(lists); }

    TempDir dir;
    reference_lists lists;

private:
    // Declared after dir, so the folder exists before it becomes the working folder, and this
    // member is destroyed before the folder is.
    ScopedWorkingDir cwd_;
};

country_entry* countryOfCall(const reference_lists& lists, const std::string& call)
{
    // The same string goes through the constructor, the parse and the lookup, so it has to live as
    // long as the parts. The parse result is not looked at: a call that cannot be parsed is still
    // passed to findCountry.
    std::string text;
    callsign parts(call, text);
    parts.parse(text);
    return findCountry(lists, parts, text);
}

std::string prefixOf(const country_entry* country)
{
    // The text for null differs from an empty prefix, which a country made from a blank header
    // line can really have.
    return country ? country->prefix : "(none)";
}

void readCountries(reference_lists& lists, const std::string& text)
{
    readCountryFile(text, lists);
}

} // namespace

TEST(CountryFile, RealFileWithDefaultFlagsHoldsOnlyEuropeanEntities)
{
    MessageRecorder recorder;
    ReferenceFolder folder;
    folder.copyProject("cty.dat");
    ASSERT_TRUE(loadCountries(folder.lists));
    const reference_lists& lists = folder.lists;

    // 73 European entities, five of them '*' entities of a special award list.
    EXPECT_EQ(lists.countries.size(), 68u);
    for (const char* prefix : {"G", "GM", "DL", "OH0", "IS", "UA"})
        EXPECT_NE(lists.countries.find(prefix), nullptr) << prefix;
    // The first four lie on continents that are off by default. Entities marked '*' are dropped
    // altogether and must be found neither with the mark nor without it.
    for (const char* prefix : {"K", "JA", "EA8", "CT3", "*IT9", "IT9", "*GM/s", "GM/s"})
        EXPECT_EQ(lists.countries.find(prefix), nullptr) << prefix;

    const country_entry* england = lists.countries.find("g");
    ASSERT_NE(england, nullptr);
    EXPECT_EQ(england->name, "England");
    // The file counts western longitude as positive. 180 - 1.47 = 178.53 degrees gives I, 9, G and
    // 3, and 90 + 52.77 = 142.77 degrees gives O, 2, S and 4, which interleave to this locator.
    EXPECT_EQ(england->loc.loc, "IO92GS34"); // 52.77 N, 1.47 W
    for (std::size_t i = 0; i < lists.countries.size(); ++i)
        EXPECT_EQ(lists.countries[i]->index, static_cast<int>(i));

    // Whole-call entries are kept without their "=", apart from the prefixes, and annotated
    // entries without their annotations.
    EXPECT_EQ(prefixOf(lists.wholeCalls.find("II0PN/MM")->country), "I");
    EXPECT_EQ(prefixOf(lists.wholeCalls.find("r25emw")->country), "UA");
    EXPECT_EQ(findCountryByPrefix(lists, "=II0PN/MM"), nullptr);
    EXPECT_EQ(lists.wholeCalls.find("R25EMW(17)[19]"), nullptr);
    // Prefixes of entities on switched-off continents are claimed by no country.
    ASSERT_NE(findCountryByPrefix(lists, "JA"), nullptr);
    EXPECT_EQ(findCountryByPrefix(lists, "JA")->country, nullptr);
    EXPECT_TRUE(recorder.messages.empty());
}

TEST(CountryFile, FindCountryResolvesEveryFormOfCall)
{
    ReferenceFolder folder;
    folder.copyProject("cty.dat");
    folder.write("cty.SYN", "F,/F\r\nGM,/MM\r\n");
    // EU is not named here and keeps its default, which is on.
    folder.useProfile("[Multipliers]\nAS=1\nAF=1\nOC=1\nSA=1\nNA=1\n");
    loadCountries(folder.lists);
    loadCountrySynonyms(folder.lists);

    struct Case {
        const char* call;
        const char* country;
    };
    // The longest prefix wins, so EA8ABC is EA8 while EA1ABC falls back to EA. A suffix decides
    // only if it is listed with its slash: /F and /MM come from the synonym file above, while /P
    // changes nothing. MM at the front of a call is an ordinary prefix.
    const Case cases[] = {
        {"G4ABC", "G"},   {"g4abc", "G"},     {"M0XYZ", "G"},   {"MM0ABC", "GM"},    {"G4ABC/P", "G"},
        {"F/G4ABC", "F"}, {"F/G4ABC/P", "F"}, {"G4ABC/F", "F"}, {"DL1ABC/MM", "GM"}, {"EA8ABC", "EA8"},
        {"EA1ABC", "EA"}, {"OH0AB", "OH0"},   {"OH2AB", "OH"},  {"IS0ABC", "IS"},    {"CT3AB", "CT3"},
        {"CT1AB", "CT"},  {"K1ABC", "K"},     {"JA1ABC", "JA"}, {"2E0ABC", "G"},     {"Q1ABC", "(none)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(prefixOf(countryOfCall(folder.lists, c.call)), c.country) << c.call;
}

// The country file's rule with the continents as shipped (Europe only): a whole-call entry,
// else the longest listed prefix of the call down to one letter. An entity left out by the
// continent settings keeps its calls, as no country.
TEST(CountryFile, EveryCallFindsItsCountryByTheFilesRule)
{
    ReferenceFolder folder;
    folder.copyProject("cty.dat");
    folder.copyProject("cty.SYN");
    loadCountries(folder.lists);
    loadCountrySynonyms(folder.lists);
    // Added in code so that DL1ABC/MM and gx4abc/mm resolve to GM.
    addCountrySynonym(folder.lists, "/MM", "GM");

    struct Case {
        const char* call;
        const char* country;
    };
    // G0FBJ is listed as a whole call and goes to GM, but G0FBJ/P is a different text and falls
    // back to the prefix G. UA9ABC must not fall back to UA: its own longer prefix is kept without
    // a country and ends the search.
    const Case cases[] = {
        {"GX4ABC", "G"},  {"MX0ABC", "G"},     {"GB2RS", "G"},       {"IK2ABC", "I"},      {"IZ5XYZ", "I"},
        {"IW3ABC", "I"},  {"IU8ABC", "I"},     {"RA3ABC", "UA"},     {"UA3ABC", "UA"},     {"IS0ABC", "IS"},
        {"2E0ABC", "G"},  {"G4ABC/P", "G"},    {"F/G4ABC", "F"},     {"DL1ABC/MM", "GM"},  {"G0FBJ", "GM"},
        {"G0FBJ/P", "G"}, {"UN7QF", "(none)"}, {"EA8ABC", "(none)"}, {"UA9ABC", "(none)"}, {"EA1ABC", "EA"},
        {"g0fbj", "GM"},  {"gx4abc/mm", "GM"}, {"2e0abc/p", "G"},    {"1A0KM", "1A"},      {"5B4ABC", "(none)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(prefixOf(countryOfCall(folder.lists, c.call)), c.country) << c.call;
}

TEST(CountryFile, ProfileSwitchesContinentsOnAndOff)
{
    ReferenceFolder folder;
    folder.copyProject("cty.dat");
    // The value 2 switches a continent on just as 1 does.
    folder.useProfile("[Multipliers]\nEU=0\nAS=2\n");
    loadCountries(folder.lists);
    EXPECT_EQ(folder.lists.countries.size(), 55u); // every Asian entity, none '*'
    EXPECT_NE(folder.lists.countries.find("JA"), nullptr);
    EXPECT_EQ(folder.lists.countries.find("G"), nullptr);
}

TEST(CountryFile, LineRules)
{
    MessageRecorder recorder;
    reference_lists lists;
    // The first entity yields G, M and 2E once the annotations are cut off, and G4ABC/LH as a
    // whole call. Ranges such as G0-G9 are reported and skipped. The second G makes no new
    // country, but its GX is added to the first. GB, under a '*' entity, appears nowhere, and an
    // unknown continent counts as switched on.
    readCountries(lists,
                  "# comment before the first entity\n"
                  "England:  14:  27:  EU:   52.77:     1.47:     0.0:  G:\r\n"
                  "    G,M(14)[27],2E{x}<y>,\n"
                  "# comment inside an entity\n"
                  "    G0-G9 , =G4ABC/LH ;\r\n"
                  "Elsewhere:  14:  27:  EU:  0: 0: 0:  G:\n" // same primary prefix: the first wins
                  "    GX;\n"
                  "Award list:  14:  27:  EU:  0: 0: 0:  *GB:\n"
                  "    GB;\n"
                  "Japan:  25:  45:  AS:  36.40:  -138.38:  -9.0:  JA:\n"
                  "    JA,G1-G3;\n"
                  "Unknown continent:  1:  1:  XX:  0: 0: 0:  ZZ:\n"
                  "    ZZ;\n"
                  "Mars:  1:  1:  EU:  0: 0: 0:  MA:\n"
                  "    " +
                      std::string(255, 'A') +
                      "\n"
                      "France:  14:  27:  EU:  46: -2: 0:  F:\n"
                      "    F;\n");
    // Mars is already a country when its prefix line turns out too long, so it stays in the list,
    // only without any prefix.
    ASSERT_EQ(lists.countries.size(), 3u); // G, MA and ZZ; France lies after the over-long line
    EXPECT_NE(lists.countries.find("ZZ"), nullptr);
    EXPECT_EQ(lists.countries.find("F"), nullptr);
    EXPECT_EQ(lists.countries.find("G")->name, "England");

    // Japan's continent is not counted, yet it keeps its prefix, as no country.
    auto keysOf = [](const country_synonym_list& list) {
        // Each synonym is flattened to key>country, so one comparison checks keys, targets and
        // order together.
        std::vector<std::string> keys;
        for (const country_synonym* synonym : list)
            keys.push_back(std::string(synonym->key) + ">" + prefixOf(synonym->country));
        return keys;
    };
    EXPECT_EQ(keysOf(lists.countrySynonyms),
              (std::vector<std::string>{"2E>G", "G>G", "GX>G", "JA>(none)", "M>G", "ZZ>ZZ"}));
    EXPECT_EQ(keysOf(lists.wholeCalls), (std::vector<std::string>{"G4ABC/LH>G"}));
    // The item is reported as it stands in the file, which is why the blank after G0-G9 shows up
    // as a double space.
    EXPECT_EQ(recorder.messages,
              (std::vector<std::string>{
                  "Synonym ranges no longer allowed : G0-G9  for G",
                  "Synonym ranges no longer allowed : G1-G3 for JA",
                  "Line 15 of cty.dat is longer than 254 characters; the rest of the file is not read",
              }));
}

// A prefix line is cut into at most 99 items: the 99th takes the rest of the line as it stands.
TEST(CountryFile, TheLastItemOfALongPrefixLineTakesTheRestOfIt)
{
    reference_lists lists;
    // The 98 repeats of Q fill all items but the last and collapse into one key. What remains,
    // "Y,Z;", becomes the 99th item with its comma and semicolon, so two keys are left in the
    // list.
    std::string items;
    for (int i = 0; i < 98; ++i)
        items += "Q,";
    readCountries(lists, "Quebec:  5:  4:  NA:  0: 0: 0:  Q:\n    " + items + "Y,Z;\n");
    EXPECT_NE(lists.countrySynonyms.find("Q"), nullptr);
    EXPECT_NE(lists.countrySynonyms.find("Y,Z;"), nullptr);
    EXPECT_EQ(lists.countrySynonyms.find("Y"), nullptr);
    EXPECT_EQ(lists.countrySynonyms.size(), 2u);
}

TEST(CountryFile, BlankHeaderLineMakesACountryWithoutPrefix)
{
    reference_lists lists;
    readCountries(lists, "\n"
                         "    XA,XB;\n"
                         "England:  14:  27:  EU:   52.77:     1.47:     0.0:  G:\n"
                         "    G;\n");
    ASSERT_EQ(lists.countries.size(), 2u);
    // An empty prefix sorts before any other, so this country comes first and has index 0.
    const country_entry* blank = lists.countries[0];
    EXPECT_EQ(blank->prefix, "");
    EXPECT_EQ(blank->index, 0);
    EXPECT_EQ(findCountryByPrefix(lists, "XB")->country, blank);
    EXPECT_EQ(findCountryByPrefix(lists, "G")->country->prefix, "G");
}

TEST(CountryFile, MissingFilesAreReportedAndLeaveEmptyLists)
{
    MessageRecorder recorder;
    ReferenceFolder folder;
    folder.load();
    EXPECT_TRUE(folder.lists.countries.empty());
    EXPECT_TRUE(folder.lists.districts.empty());
    // Each of the four loaders runs and reports for itself; a missing country file does not stop
    // the others.
    EXPECT_EQ(recorder.messages, (std::vector<std::string>{
                                     "Failed to open CT9 Country File (cty.dat)",
                                     "Failed to open Country Synonym File (cty.SYN)",
                                     "Failed to open District Control File (district.CTL)",
                                     "Failed to open District Synonym File (district.SYN)",
                                 }));
    // Lookups in empty lists give null rather than fail.
    EXPECT_EQ(countryOfCall(folder.lists, "G4ABC"), nullptr);
    EXPECT_EQ(findDistrict(folder.lists, "KT"), nullptr);
}

TEST(CountryFile, WhatCannotBeReadIsReportedAndNamed)
{
    MessageRecorder recorder;
    ReferenceFolder folder;
    folder.write("cty.dat", "England: 14: 27: EU: 52.77: 1.47: 0.0: G:\n    G,M;\n# " + std::string(300, 'x') +
                                "\nFrance: 14: 27: EU: 46.0: -2.0: 0.0: F:\n    F;\n");
    std::filesystem::create_directory(folder.dir.path() / "cty.SYN");
    // Opening a FIFO for reading normally blocks until a writer appears, so the loader has to turn
    // it down by its type instead of waiting.
    ASSERT_EQ(::mkfifo(folder.dir.file("district.CTL").c_str(), 0600), 0);
    folder.write("district.SYN", "");
    // Only files that could not be opened are named. cty.dat was cut short and reported, yet is
    // not in the result, and the empty district.SYN is no error.
    EXPECT_EQ(loadReferenceLists(folder.lists), (std::vector<std::string>{"cty.SYN", "district.CTL"}));
    EXPECT_EQ(recorder.messages,
              (std::vector<std::string>{
                  "Line 3 of cty.dat is longer than 254 characters; the rest of the file is not read",
                  "Failed to open Country Synonym File (cty.SYN): cty.SYN is not a regular file",
                  "Failed to open District Control File (district.CTL): district.CTL is not a regular file",
              }));
    EXPECT_EQ(prefixOf(countryOfCall(folder.lists, "G4ABC")), "G");
    EXPECT_EQ(countryOfCall(folder.lists, "F6ABC"), nullptr);
}

namespace {

// Three countries, two of them UK countries, as the synonym and district files see them.
class SmallLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        readCountries(lists, "England: 14: 27: EU: 52.77: 1.47: 0.0: G:\n    G,M;\n"
                             "Wales: 14: 27: EU: 52.28: 3.73: 0.0: GW:\n    GW,MW;\n"
                             "Northern Ireland: 14: 27: EU: 54.73: 6.68: 0.0: GI:\n    GI,MI;\n"
                             "France: 14: 27: EU: 46.0: -2.0: 0.0: F:\n    F;\n");
    }

    void readSynonyms(const std::string& text) { readCountrySynonymFile(text, lists); }
    void readDistricts(const std::string& text) { readDistrictFile(text, lists); }
    void readDistrictSynonyms(const std::string& text) { readDistrictSynonymFile(text, lists); }

    MessageRecorder recorder;
    reference_lists lists;
};

} // namespace

TEST_F(SmallLists, SynonymFileAddsKeysButChangesNoMapping)
{
    // An empty item ends the line, so /IGNORED is not read. A key that already has a country keeps
    // it, and blanks around an item are dropped, as with 2E.
    readSynonyms("F,/F,/FP,,/IGNORED\r\n"
                 "G,F,/MM, 2E \r\n" // F stays French
                 "XX,/XX\n"         // no such country
                 " G,/LEADING\n"    // not a data line
                 "#G,/COMMENT\n"
                 "/G,/SLASH\n"); // a data line, but no country "/G"
    // An unknown key and a key without a country both come out as "(none)" here.
    auto target = [&](const char* key) {
        const country_synonym* synonym = findCountryByPrefix(lists, key);
        return prefixOf(synonym ? synonym->country : nullptr);
    };
    EXPECT_EQ(target("/F"), "F");
    EXPECT_EQ(target("/fp"), "F");
    EXPECT_EQ(target("/IGNORED"), "(none)");
    EXPECT_EQ(target("F"), "F");
    EXPECT_EQ(target("/MM"), "G");
    EXPECT_EQ(target("2E"), "G");
    EXPECT_EQ(target("/XX"), "(none)");
    EXPECT_EQ(target("/LEADING"), "(none)");
    EXPECT_EQ(target("/COMMENT"), "(none)");
    EXPECT_EQ(target("/SLASH"), "(none)");
    // The text lists the keys that lead to the country in sorted order, those from the country
    // file and the synonym file alike.
    EXPECT_EQ(lists.countries.find("F")->additionalText(lists), ": /F /FP F");
}

TEST_F(SmallLists, DistrictFiles)
{
    // The first line for a code wins. The code keeps a blank before its comma, so "CW " is a
    // different key from "CW", while name and locator are trimmed.
    readDistricts("KT,Kent,G,,JO01\r\n"
                  " KT,Kent again,G,,JO01\n" // not a data line
                  "KT,Repeated code,GW,,JO01\n"
                  "CW , Clwyd (North Wales) ,GW,G, IO83 \n"
                  "AM,Antrim,GI,XX,IO64\n"
                  "LY,Londonderry (Derry),GI ,,IO64\n" // a blank before the comma: no country
                  "NN,,G,,\n");
    ASSERT_EQ(lists.districts.size(), 5u);
    const district_entry* kent = lists.districts.find("kt");
    EXPECT_EQ(kent->name, "Kent");
    EXPECT_EQ(kent->country->prefix, "G");
    EXPECT_EQ(kent->loc.loc, "JO01");

    const district_entry* clwyd = lists.districts.find("CW ");
    ASSERT_NE(clwyd, nullptr);
    EXPECT_EQ(lists.districts.find("CW"), nullptr);
    EXPECT_EQ(clwyd->name, "Clwyd (North Wales)");
    EXPECT_EQ(clwyd->loc.loc, "IO83");
    // The blank before the bracket belongs to the code itself, as AM below shows. An unknown
    // second country leaves an empty place after the slash.
    EXPECT_EQ(clwyd->displayText(true), "CW (GW/G)");
    EXPECT_EQ(clwyd->displayText(), "CW ");
    EXPECT_EQ(lists.districts.find("AM")->displayText(true), "AM(GI/)");
    EXPECT_EQ(lists.districts.find("LY")->country, nullptr);
    for (std::size_t i = 0; i < lists.districts.size(); ++i)
        EXPECT_EQ(lists.districts[i]->index, static_cast<int>(i));

    // Only the first two fields are used, and the line for XX is dropped because there is no such
    // district, which leaves two.
    readDistrictSynonyms("KT,KENT COUNTY,ignored\nXX,NOWHERE\nLY,DERRY\n");
    EXPECT_EQ(lists.districtSynonyms.size(), 2u);

    struct Case {
        const char* text;
        const char* code;
    };
    // A code or a synonym has to match as a whole. A name matches if the text begins with it, up
    // to any bracket: "Kentish Town" begins with Kent, but "Ken" is too short. For "Clwyd (North
    // Wales)" the part before the bracket includes the blank, so "Clwyd " matches and "Clwyd" does
    // not. The empty name of NN must not match every text.
    const Case cases[] = {
        {"KT", "KT"},        {"kt", "KT"},           {"Kent county", "KT"},
        {"KENT", "KT"},      {"Kentish Town", "KT"}, {"Ken", nullptr},
        {"Clwyd ", "CW "},   {"Clwyd", nullptr},     {"Clwyd (East)", "CW "},
        {"DERRY", "LY"},     {"Londonderry ", "LY"}, {"NOWHERE", nullptr},
        {"Surrey", nullptr}, {"", nullptr},
    };
    for (const Case& c : cases) {
        const district_entry* found = findDistrict(lists, c.text);
        EXPECT_EQ(found ? found->code : "(none)", c.code ? c.code : "(none)") << '"' << c.text << '"';
    }
}

TEST(UkCountries, CountTable)
{
    struct Case {
        const char* prefix;
        int count;
    };
    const Case cases[] = {{"G", 1},  {"gd", 1}, {"GI", 6}, {"GJ", 1}, {"GM", 3}, {"GU", 1},
                          {"GW", 1}, {"EI", 0}, {"F", 0},  {"", 0},   {"GB", 0}};
    for (const Case& c : cases) {
        // A new entry for each case starts without a cached count, so the first call works it out
        // and the second has to repeat the same answer.
        country_entry country;
        country.prefix = c.prefix;
        EXPECT_EQ(ukCountryCount(country), c.count) << c.prefix;
        EXPECT_EQ(ukCountryCount(country), c.count) << c.prefix; // from the cache
        EXPECT_EQ(isUkCountry(country), c.count >= 1) << c.prefix;
    }
}

TEST(DefaultWorkingSet, ReferenceFilesLoadAndAgree)
{
    MessageRecorder recorder;
    ReferenceFolder folder;
    for (const char* name : {"Contest.ini", "cty.dat", "cty.SYN", "district.CTL", "district.SYN"})
        folder.copyProject(name);
    ASSERT_TRUE(openProfile("Contest.ini"));
    folder.load();
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(folder.lists.countries.size(), 68u);
    ASSERT_FALSE(folder.lists.districts.empty());
    for (const district_entry* district : folder.lists.districts) {
        ASSERT_NE(district->country, nullptr) << district->code;
        EXPECT_TRUE(isUkCountry(*district->country)) << district->code;
        // Each name has to lead back to its own district. A new name that begins with the name of
        // another district could be caught by that one and fail here.
        EXPECT_EQ(findDistrict(folder.lists, district->name), district) << district->name;
    }
    for (const district_synonym* synonym : folder.lists.districtSynonyms)
        EXPECT_EQ(findDistrict(folder.lists, synonym->key), synonym->district) << synonym->key;
    // The suffix decides over the G at the front of the call, while /P leaves the country alone.
    EXPECT_EQ(prefixOf(countryOfCall(folder.lists, "G4ABC/GW")), "GW");
    EXPECT_EQ(prefixOf(countryOfCall(folder.lists, "F6ABC/P")), "F");
}
