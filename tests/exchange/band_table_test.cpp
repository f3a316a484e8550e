#include "exchange/adif/adif_tables.h"
#include "exchange/band_table.h"

#include <gtest/gtest.h>

TEST(BandTable, BandsByFrequency)
{
    const std::pair<const char*, const char*> cases[] = {
        {"50", "50 MHz"},      {"70", "70 MHz"},       {"144", "144 MHz"},     {"145 MHz", "144 MHz"},
        {"432", "432 MHz"},    {"1296", "1,3 GHz"},    {"1,3 GHz", "1,3 GHz"}, {"2320", "2,3 GHz"},
        {"3400", "3,4 GHz"},   {"5760", "5,7 GHz"},    {"10GHz", "10 GHz"},    {"10368", "10 GHz"},
        {"24 GHz", "24 GHz"},  {"47GHz", "47 GHz"},    {"76 GHz", "76 GHz"},   {"122 GHz", "122 GHz"},
        {"134GHz", "134 GHz"}, {"241 GHz", "241 GHz"}, {"1.3G", "1,3 GHz"},
    };
    for (const auto& [text, name] : cases) {
        const Band* band = bandOf(text);
        ASSERT_NE(band, nullptr) << text;
        EXPECT_STREQ(band->ediName, name) << text;
    }
    for (const char* unknown : {"", "2m", "100", "GHz", "99999999999"})
        EXPECT_EQ(bandOf(unknown), nullptr) << unknown;
}

// A band's names in each format, from one row: the EDI name and the band text an EDI import
// keeps, and the ADIF name (or the text unchanged when ADIF knows it by other texts).
TEST(BandTable, EachFormatsNamesOfABand)
{
    struct Case {
        const char* text;
        const char* ediName;
        const char* importedText;
        const char* adif;
    } cases[] = {
        {"50", "50 MHz", "50", "6m"},
        {"70", "70 MHz", "70", "4m"},
        {"144", "144 MHz", "144", "2m"},
        {"432", "432 MHz", "432", "70cm"},
        {"1296", "1,3 GHz", "1296", "23cm"},
        {"2300", "2,3 GHz", "2320", "13cm"},
        {"2320", "2,3 GHz", "2320", "13cm"},
        {"3300", "3,4 GHz", "3400", "9cm"},
        {"3400", "3,4 GHz", "3400", "3400"},
        {"5660", "5,7 GHz", "5760", "6cm"},
        {"5760", "5,7 GHz", "5760", "5760"},
        {"10000", "10 GHz", "10GHz", "3cm"},
        {"10ghz", "10 GHz", "10GHz", "3cm"},
        {"24GHz", "24 GHz", "24GHz", "24GHz"},
        {"241GHz", "241 GHz", "241GHz", "241GHz"},
    };
    for (const Case& c : cases) {
        const Band* band = bandOf(c.text);
        ASSERT_NE(band, nullptr) << c.text;
        EXPECT_STREQ(band->ediName, c.ediName) << c.text;
        EXPECT_STREQ(band->bandText, c.importedText) << c.text;
        EXPECT_EQ(adifBand(c.text), c.adif) << c.text;
        // Every row's names read back as that row.
        EXPECT_EQ(bandOf(band->ediName), band) << c.text;
        EXPECT_EQ(bandOf(band->bandText), band) << c.text;
        if (const Band* adif = adifBandOf(c.text)) {
            EXPECT_EQ(adif, band) << c.text;
        }
    }
}
