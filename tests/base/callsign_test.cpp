/*
 * Pins down how a call is split into prefix, number, suffix and portable designator, and which
 * result code goes with the split. A table drives the parser over whole calls; the other tests
 * cover texts refused early, the stored result and text cut at a NUL. Much turns on valRes: once
 * it holds a result, parse returns that without reading its text, so another parse needs valRes
 * reset or a new call assigned.
 */
#include "base/callsign.h"

#include <gtest/gtest.h>

namespace {

// prefixLetters comes from the call itself, while prefix may come from another part: F/G4ABC gives
// G and F.
struct Parts {
    const char* prefix;
    const char* prefixLetters;
    const char* number;
    const char* suffix;
    const char* portable;
};

// The context names the input in a failure message, because all cases of a table share these
// lines.
void expectParts(const callsign& cs, const Parts& p, const std::string& context)
{
    EXPECT_EQ(cs.prefix, p.prefix) << context;
    EXPECT_EQ(cs.prefixLetters, p.prefixLetters) << context;
    EXPECT_EQ(cs.number, p.number) << context;
    EXPECT_EQ(cs.suffix, p.suffix) << context;
    EXPECT_EQ(cs.portable, p.portable) << context;
}

} // namespace

TEST(Callsign, ParseSplitsCallIntoPartsWithResultCode)
{
    // Some rows show length limits: ABCDE before a slash is cut to ABCD, a number takes three
    // digits so that A1234XY gives 123 with suffix 4XY, the suffix ABCDEF is cut to ABCD, and QRPP
    // after two slashes is cut to QRP.
    const struct {
        const char* text;
        Parts parts;
        int code;
    } cases[] = {
        {"G4ABC", {"G", "G", "4", "ABC", ""}, CS_OK},
        {"G4ABC/P", {"G", "G", "4", "ABC", "P"}, CS_OK},
        {"G4ABC/MM", {"G", "G", "4", "ABC", "MM"}, CS_OK},
        {"G4ABC/QRP", {"G", "G", "4", "ABC", "QRP"}, CS_OK},
        {"F/G4ABC", {"F", "G", "4", "ABC", ""}, CS_OK},
        {"/G4ABC", {"G", "G", "4", "ABC", ""}, CS_OK},
        {"DL1/G4ABC", {"DL1", "G", "4", "ABC", ""}, CS_OK},
        {"ABCDE/G4ABC", {"ABCD", "G", "4", "ABC", ""}, CS_OK},
        {"2E0ABC", {"2E", "2E", "0", "ABC", ""}, CS_OK},
        {"GM3ABC", {"GM", "GM", "3", "ABC", ""}, CS_OK},
        {"g4abc/p", {"g", "g", "4", "abc", "p"}, CS_OK},
        {"ABCDE1X", {"ABCD", "ABCD", "", "E1X", ""}, CS_NO_NUMBER},
        {"A1234XY", {"A", "A", "123", "4XY", ""}, CS_OK},
        {"12345AB", {"1234", "1234", "5", "AB", ""}, CS_OK},
        {"G4ABCDEF", {"G", "G", "4", "ABCD", ""}, CS_OK},
        // Only the first 15 characters count: the designator after them is never seen.
        {"G4ABCDEFGHIJKLM/P", {"G", "G", "4", "ABCD", ""}, CS_OK},
        {"G4ABC/QRPP", {"G4AB", "QRPP", "", "", ""}, CS_NO_NUMBER},
        {"ABCD", {"ABCD", "ABCD", "", "", ""}, CS_NO_NUMBER},
        {"G/P", {"G", "G", "", "", "P"}, CS_NO_NUMBER},
        // Two slashes: a long middle part is the call, a short one a prefix after the call.
        {"F/G4ABC/P", {"G4AB", "G", "4", "ABC", "P"}, CS_OK},
        {"G4ABC/DL/P", {"/L", "G", "4", "ABC", "P"}, CS_OK},
        {"G4ABC/EA8/QRPP", {"/A8", "G", "4", "ABC", "QRP"}, CS_OK},
        // Malformed after the parts are cleared.
        {"G4", {"", "", "", "", ""}, CS_MALFORMED},
        {"G4ABC/", {"", "", "", "", ""}, CS_MALFORMED},
        {"G/4ABC/P/X", {"", "", "", "", ""}, CS_MALFORMED},
        {"G4ABC/P/", {"", "", "", "", ""}, CS_MALFORMED},
        {"G4ABC/F/P", {"", "", "", "", ""}, CS_MALFORMED},
        {"G4ABC//P", {"", "", "", "", ""}, CS_MALFORMED},
        {"G44", {"G", "G", "44", "", ""}, CS_MALFORMED}, // no suffix
        {"4ABC", {"4ABC", "4ABC", "", "", ""}, CS_NO_NUMBER},
        {"/4AB", {"", "", "", "", "4AB"}, CS_NO_NUMBER}, // all of it a designator
        {"1234567", {"1234", "1234", "567", "", ""}, CS_MALFORMED},
    };
    for (const auto& c : cases) {
        std::string callText;
        callsign cs(c.text, callText);
        // The constructor copies the text into the caller's string without parsing it; that string
        // is what parse is given next.
        EXPECT_EQ(callText, c.text);
        EXPECT_EQ(cs.parse(callText), c.code) << c.text;
        EXPECT_EQ(cs.valRes, c.code) << c.text;
        expectParts(cs, c.parts, c.text);
    }
}

TEST(Callsign, EarlyRejectsKeepThePartsHeldBefore)
{
    const struct {
        const char* text;
        int code;
    } cases[] = {
        {"", CS_EMPTY},
        {"G4-ABC", CS_MALFORMED},
        {"G4 ABC", CS_MALFORMED},
        {"G4ABC.", CS_MALFORMED},
        {"\xC9"
         "4ABC",
         CS_MALFORMED},
    };
    for (const auto& c : cases) {
        std::string callText = "G4ABC/P";
        callsign cs;
        cs.parse(callText);
        // Without this reset parse would return the CS_OK stored by the first call and not look at
        // the bad text.
        cs.valRes = CS_NOT_PARSED;
        EXPECT_EQ(cs.parse(c.text), c.code) << c.text;
        expectParts(cs, {"G", "G", "4", "ABC", "P"}, c.text);
    }
}

TEST(Callsign, StoredResultIsReturnedUntilTheCallIsSetAgain)
{
    std::string callText;
    callsign cs("G4ABC", callText);
    EXPECT_EQ(cs.valRes, CS_NOT_PARSED);
    EXPECT_FALSE(cs.parsed());
    EXPECT_EQ(cs.prefix, "");

    ASSERT_EQ(cs.parse(callText), CS_OK);
    cs.valRes = CS_DUPLICATE; // as scoring marks a duplicate
    // G4 on its own is malformed, as the table above shows, so getting CS_DUPLICATE means the
    // stored result came back.
    EXPECT_EQ(cs.parse("G4"), CS_DUPLICATE);
    EXPECT_EQ(cs.suffix, "ABC");

    callsign copy = cs;
    EXPECT_EQ(copy.valRes, CS_DUPLICATE);
    EXPECT_EQ(copy.prefix, "G");

    cs = callsign("M0XYZ", callText);
    EXPECT_EQ(callText, "M0XYZ");
    EXPECT_FALSE(cs.parsed());
    EXPECT_EQ(cs.parse(callText), CS_OK);
    EXPECT_EQ(cs.prefix, "M");
}

TEST(Callsign, TextEndsAtNul)
{
    callsign cs;
    // The length of 8 takes in the NUL and the /P after it; a parser that read on would set
    // portable to P.
    EXPECT_EQ(cs.parse(std::string_view("G4ABC\0/P", 8)), CS_OK);
    EXPECT_EQ(cs.portable, "");
}
