/*
 * Feeds many spellings of a band through parseBand and compares the result with the names expected
 * from ediBandName, adifBand and the band's own bandText. The written names then go back through
 * parseBand, which holds reading and writing to agree. A second test gives parseBand texts it must
 * answer with a null pointer and pins the message for such a text.
 */
#include "exchange/adif/adif_tables.h"
#include "exchange/band_table.h"

#include <gtest/gtest.h>

// Every form logs write a band in reads as one band, which has one name in each EDI style.
TEST(BandTable, EveryFormReadsAsOneBand)
{
    struct Case {
        std::vector<const char*> forms;
        const char* iaruName;
        const char* mhzName;
        const char* bandText;
        const char* adifName;
    } cases[] = {
        {{"50", "50 MHz", "6m"}, "50 MHz", "50 MHz", "50", "6m"},
        {{"70", "70MHz", "4 m"}, "70 MHz", "70 MHz", "70", "4m"},
        {{"144", "145 MHz", "144 MHz", "2m", "2M", "144.300", " 144MHz "}, "145 MHz", "144 MHz", "144", "2m"},
        {{"432", "432MHz", "435 MHz", "70cm", "430"}, "435 MHz", "432 MHz", "432", "70cm"},
        {{"1296", "1.3 GHz", "1,3 GHz", "1,3GHz", "1.3G", "23cm"}, "1,3 GHz", "1,3 GHz", "1296", "23cm"},
        {{"2300", "2320", "2,3 GHz", "13cm"}, "2,3 GHz", "2,3 GHz", "2320", "13cm"},
        {{"3300", "3400", "3,4 GHz", "9cm"}, "3,4 GHz", "3,4 GHz", "3400", "9cm"},
        {{"5660", "5760", "5,7 GHz", "6cm"}, "5,7 GHz", "5,7 GHz", "5760", "6cm"},
        {{"10000", "10368", "10GHz", "10 ghz", "3cm"}, "10 GHz", "10 GHz", "10GHz", "3cm"},
        {{"24GHz", "24 GHz", "1.25cm"}, "24 GHz", "24 GHz", "24GHz", "1.25cm"},
        {{"47GHz", "6mm"}, "47 GHz", "47 GHz", "47GHz", "6mm"},
        {{"76 GHz", "4mm"}, "76 GHz", "76 GHz", "76GHz", "4mm"},
        {{"122 GHz", "2.5mm"}, "122 GHz", "122 GHz", "122GHz", "2.5mm"},
        {{"134GHz", "2mm"}, "134 GHz", "134 GHz", "134GHz", "2mm"},
        {{"241 GHz", "1mm"}, "241 GHz", "241 GHz", "241GHz", "1mm"},
    };
    for (const Case& c : cases) {
        for (const char* form : c.forms) {
            const Band* band = parseBand(form);
            // Fatal, because the lines below dereference the pointer.
            ASSERT_NE(band, nullptr) << form;
            EXPECT_EQ(ediBandName(*band, BandNameStyle::iaru), c.iaruName) << form;
            EXPECT_EQ(ediBandName(*band, BandNameStyle::mhz), c.mhzName) << form;
            EXPECT_STREQ(band->bandText, c.bandText) << form;
            EXPECT_EQ(adifBand(form), c.adifName) << form;
        }
        // And every name the program writes reads back as the same band.
        const Band* band = parseBand(c.forms.front());
        // Pointers are compared, so equal names are not enough: for the 2m row, "145 MHz", "144
        // MHz", "144" and "2m" must all give the very Band that the first form, "144", gave.
        for (const char* name : {c.iaruName, c.mhzName, c.bandText, c.adifName})
            EXPECT_EQ(parseBand(name), band) << name;
    }
}

TEST(BandTable, TextsThatAreNoBandAreRefused)
{
    // Several are near misses of accepted forms: "2" and "1.3" lack the unit that "2m" and "1.3G"
    // have, and "144 foo" has text after a frequency that is good alone.
    for (const char* text : {"", "  ", "100", "GHz", "MHz", "2", "2 metres", "144 foo", "144XX", "7m", "1.3",
                             "99999999999", "-144", ".5 GHz"})
        EXPECT_EQ(parseBand(text), nullptr) << text;
    EXPECT_EQ(notABandMessage("2 metres"), "\"2 metres\" is not a band; a band is a frequency in MHz or GHz or a "
                                           "wavelength, such as 144, 145 MHz, 432MHz, 1296, 1,3 GHz, 1.3 GHz, "
                                           "10GHz, 2m or 23cm");
}
