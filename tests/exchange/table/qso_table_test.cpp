/*
 * Checks the texts that go into a contact table and an ADIF export: column titles with their
 * sample texts, padded serial numbers, and the ADIF names of bands and modes. The last two tests
 * walk tables of input and expected output, and print the input when a pair fails.
 */
#include "exchange/adif/adif_tables.h"
#include "exchange/table/qso_table.h"

#include <gtest/gtest.h>

TEST(QsoTable, TwentyColumnsWithTitlesAndSamples)
{
    // The stale entry must be replaced: if titles were only appended, there would be 21 of them.
    std::vector<std::string> titles{"stale"}, samples;
    fillColumnLayout(titles, samples);
    ASSERT_EQ(titles.size(), 20u);
    ASSERT_EQ(samples.size(), 20u);
    EXPECT_EQ(titles[0], "Date");
    EXPECT_EQ(titles[13], "Brg");
    EXPECT_EQ(titles[19], "Op 2");
    EXPECT_EQ(samples[6].size(), 13u);
    EXPECT_EQ(samples[16], std::string(21, 'k'));
    EXPECT_EQ(samples[18].size(), 6u);
    EXPECT_EQ(samples[18].back(), 'X');
}

TEST(QsoTable, SerialTexts)
{
    // Leading digits are padded to three and the sign is kept only when negative. At most five
    // characters fit, sign included, so 99999 passes but -12345 comes back empty.
    const std::pair<const char*, const char*> cases[] = {
        {"7", "007"},   {"0", ""},      {"", ""},    {"  42x", "042"}, {"1234", "1234"}, {"99999", "99999"},
        {"123456", ""}, {"-5", "-005"}, {"abc", ""}, {"+12", "012"},   {"00012", "012"}, {"-12345", ""},
    };
    for (const auto& [serial, text] : cases)
        EXPECT_EQ(std::string_view(serialField(serial)), text) << serial;
}

TEST(AdifTables, BandsAndModes)
{
    // Blanks and letter case do not matter, and text that names no band, such as "ham", is
    // returned unchanged.
    const std::pair<const char*, const char*> bands[] = {
        {"50", "6m"},     {"70", "4m"},        {"144", "2m"},   {"432", "70cm"}, {"1296", "23cm"},
        {"2300", "13cm"}, {"2320", "13cm"},    {"3300", "9cm"}, {"5660", "6cm"}, {"10000", "3cm"},
        {"10ghz", "3cm"}, {"145", "2m"},       {"", ""},        {"144 ", "2m"},  {"3400", "9cm"},
        {"5760", "6cm"},  {"24GHz", "1.25cm"}, {"2 m", "2m"},   {"ham", "ham"},
    };
    for (const auto& [band, adif] : bands)
        EXPECT_EQ(adifBand(band), adif) << band;
    const std::pair<const char*, const char*> modes[] = {
        {"A1A", "CW"}, {"j3e", "SSB"}, {"F3E", "FM"}, {"PSK", "PSK"}, {"", ""},
    };
    for (const auto& [mode, adif] : modes)
        EXPECT_EQ(adifMode(mode), adif) << mode;
}
