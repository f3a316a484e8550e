/*
 * Checks how cover sheet templates are split and filled in and how name lists are laid out.
 * coverSheet and nameList each write through a writer into an OutputFile and return its contents,
 * so the tests compare the exact bytes, line ends included. sampleValues supplies the values that
 * the placeholder tests start from.
 */
#include "exchange/listing/name_list.h"
#include "exchange/rsgb/cover_sheet.h"
#include "support/output_file.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

CoverSheetValues sampleValues()
{
    CoverSheetValues v;
    v.name = "144MHz Trophy";
    v.band = "144";
    v.call = "G4ABC";
    v.locator = "IO91VL";
    v.qth = "Hilltop";
    v.power = "100";
    v.operators = {"G4ABC", "M0XYZ"};
    v.qsoCount = 42;
    v.score = 1234;
    v.mults = 3;
    v.hasBestDx = true;
    v.dxCall = "F6KXX";
    v.dxLoc = "JN18AB";
    v.dxDistance = 456;
    // Answers an unknown key with the key itself, so the output shows which name was asked for:
    // "%Section%" comes out as "Section".
    v.setting = [](const std::string& key) {
        if (key == "Club")
            return std::string("Hilltop Contest Group");
        if (key == "Empty")
            return std::string();
        if (key == "Long")
            return std::string(100, 'x');
        return key;
    };
    return v;
}

std::string coverSheet(const std::string& templateText, const CoverSheetValues& values)
{
    OutputFile file;
    {
        // The inner block ends the writer's life before the contents are read, so nothing written
        // as it is destroyed can be missed.
        writer out(file.handle());
        std::istringstream in(templateText);
        writeCoverSheet(in, out, values);
    }
    return file.contents();
}

std::string nameList(const std::set<std::string>& names)
{
    OutputFile file;
    {
        writer out(file.handle());
        writeNameList(out, names);
    }
    return file.contents();
}

} // namespace

TEST(CoverSheet, SplitsAtTheFirstTwoPercentSigns)
{
    struct Case {
        const char* line;
        const char* text;
        bool hasKey;
        const char* key;
        bool hasRest;
        const char* rest;
    };
    // hasKey and hasRest tell an empty part from an absent one: "100%% sure" has an empty key, and
    // "%name%" before a carriage return has an empty rest, whereas "%call" without a second sign
    // has no rest at all.
    const Case cases[] = {
        {"plain text", "plain text", false, "", false, ""},
        {"Call: %call% (portable)", "Call: ", true, "call", true, " (portable)"},
        {"Call: %call", "Call: ", true, "call", false, ""},
        {"%score% is 50% of it", "", true, "score", true, " is 50% of it"},
        {"100%% sure", "100", true, "", true, " sure"},
        {"Name: %name%\r", "Name: ", true, "name", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TemplateLine parts = splitTemplateLine(c.line);
        EXPECT_EQ(parts.text, c.text);
        EXPECT_EQ(parts.hasKey, c.hasKey);
        EXPECT_EQ(parts.key, c.key);
        EXPECT_EQ(parts.hasRest, c.hasRest);
        EXPECT_EQ(parts.rest, c.rest);
    }
}

TEST(CoverSheet, ANulEndsTheLineAndOnlyTheFirstEightyCharactersCount)
{
    // The length 11 is given because a string built from the bare literal would stop at the NUL
    // and never hold the placeholder.
    EXPECT_FALSE(splitTemplateLine(std::string("Name\0%name%", 11)).hasKey);

    // The '%' is character 79 and the 'c' character 80, so the key is cut to "c" and the second
    // sign is never seen.
    TemplateLine parts = splitTemplateLine(std::string(78, 'a') + "%call%");
    EXPECT_EQ(parts.text, std::string(78, 'a'));
    EXPECT_EQ(parts.key, "c");
    EXPECT_FALSE(parts.hasRest);
}

TEST(CoverSheet, ReplacesEveryPlaceholder)
{
    struct Case {
        const char* line;
        const char* written;
    };
    // Only the first placeholder of a line is replaced; later ones stay as text. Key case does not
    // matter, and the total is 1234 times 3, which is 3702. A line that comes out empty is not
    // written at all, but a single space is enough to keep it.
    const Case cases[] = {
        {"Contest: %name%", "Contest: 144MHz Trophy\r\n"},
        {"%BAND% MHz", "144 MHz\r\n"},
        {"Call %call% Loc %locator%", "Call G4ABC Loc %locator%\r\n"},
        {"Loc %locator%!", "Loc IO91VL!\r\n"},
        {"QTH: %qth%", "QTH: Hilltop\r\n"},
        {"Power: %power% W", "Power: 100 W\r\n"},
        {"QSOs %QSOCount%, points %score%", "QSOs 42, points %score%\r\n"},
        {"points %score%", "points 1234\r\n"},
        {"mults %mults% total %total%", "mults 3 total %total%\r\n"},
        {"total %total%", "total 3702\r\n"},
        {"DX %DXcall% %DXDistance% km", "DX F6KXX %DXDistance% km\r\n"},
        {"%DXDistance% km", "456 km\r\n"},
        {"in %DXLoc%", "in JN18AB\r\n"},
        {"Club: %Club%", "Club: Hilltop Contest Group\r\n"},
        {"Section: %Section%", "Section: Section\r\n"},
        {"%Long%", nullptr},
        {"", ""},
        {"%Empty%", ""},
        {"%Empty% ", " \r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A null expectation stands for the long value, whose 100 characters come out as 80.
        std::string expected = c.written ? c.written : std::string(80, 'x') + "\r\n";
        EXPECT_EQ(coverSheet(std::string(c.line) + "\n", sampleValues()), expected);
    }
}

TEST(CoverSheet, WithoutMultipliersOrBestDx)
{
    CoverSheetValues values = sampleValues();
    // With no multipliers the total is the plain score, not 1234 times 0. The best DX fields keep
    // their sample values, so the blanks can only come from the flag. The slashes keep those lines
    // from being empty and dropped.
    values.mults = 0;
    values.hasBestDx = false;
    EXPECT_EQ(coverSheet("Mults: %mults%\nTotal: %total%\nDX: %DXcall%/\n%DXDistance%/\n%DXLoc%/\n", values),
              "Mults: N/A\r\nTotal: 1234\r\nDX: /\r\n/\r\n/\r\n");
}

TEST(CoverSheet, OperatorsAreLinesOfTheirOwnAndTheRestOfTheLineIsLost)
{
    // The text before the key, even when empty, ends its own line; then comes the list, and " and
    // more" is dropped.
    EXPECT_EQ(coverSheet("%ops%\nOperators: %ops% and more\nend\n", sampleValues()),
              "\r\n    G4ABC  M0XYZ  \r\n"
              "Operators: \r\n    G4ABC  M0XYZ  \r\n"
              "end\r\n");
}

TEST(CoverSheet, CrLfTemplatesAndALastLineWithoutEnd)
{
    // The blank line in the middle leaves no output, and the last line gets a line end although
    // the template has none.
    EXPECT_EQ(coverSheet("Name: %name%\r\n\r\nBand: %band%", sampleValues()), "Name: 144MHz Trophy\r\nBand: 144\r\n");
}

TEST(CoverSheet, ALineLongerThanTheLimitEndsTheTemplate)
{
    // Tests both sides of the limit: a line of exactly maxTemplateLine is taken, though only 80
    // characters are written, while one character more stops the reading, so "never" is not
    // reached.
    std::string text =
        "first\n" + std::string(maxTemplateLine, 'y') + "\n" + std::string(maxTemplateLine + 1, 'z') + "\nnever\n";
    EXPECT_EQ(coverSheet(text, sampleValues()), "first\r\n" + std::string(80, 'y') + "\r\n");
}

TEST(NameList, TenNamesToALine)
{
    struct Case {
        int names;
        int fullLines;
        const char* last;
    };
    // After the tenth name a new indented line is begun at once, so exactly 10 names leave a last
    // line of four spaces, just as 0 names do.
    for (const Case& c :
         {Case{0, 0, "    "}, Case{3, 0, "    A00  A01  A02  "}, Case{10, 1, "    "}, Case{12, 1, "    A10  A11  "}}) {
        SCOPED_TRACE(c.names);
        std::set<std::string> names;
        // The leading zero makes the set's text order match the count; without it A10 would come
        // before A2.
        for (int i = 0; i < c.names; ++i)
            names.insert("A" + std::string(i < 10 ? "0" : "") + std::to_string(i));
        std::string expected;
        if (c.fullLines)
            expected = "    A00  A01  A02  A03  A04  A05  A06  A07  A08  A09\r\n";
        EXPECT_EQ(nameList(names), expected + c.last + "\r\n");
    }
}

TEST(NameList, LongNamesEndTheLineBeforeTheBufferIsFull)
{
    std::set<std::string> names{std::string(120, 'a'), std::string(120, 'b'), std::string(120, 'c')};
    // Two names make 4 + 120 + 2 + 120 + 2 = 248 characters. A third would bring the line to 370,
    // so it goes on the next line long before the tenth name.
    EXPECT_EQ(nameList(names), "    " + std::string(120, 'a') + "  " + std::string(120, 'b') + "  \r\n" + "    " +
                                   std::string(120, 'c') + "  \r\n");
}
