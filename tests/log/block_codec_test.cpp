#include "log/block_codec.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace {

BlockBuffer block;

std::string blockText()
{
    return std::string(block.bytes(), blockSize);
}

// Puts fields of the given lengths (terminators included) and ends the block.
void putFieldsEndingAt(int end)
{
    block.begin();
    block.cursor = 0;
    while (block.cursor < end) {
        int length = std::min(end - block.cursor - 1, 50);
        block.putField(std::string(static_cast<std::size_t>(length), 'x'));
    }
    block.end();
}

} // namespace

TEST(BlockCodec, MarkerOnlyWhenTheFieldsEndBy220)
{
    putFieldsEndingAt(220);
    std::string block = blockText();
    EXPECT_EQ(block.substr(220, 3), std::string(3, '\0'));
    EXPECT_EQ(block.substr(223, 31), "\r\n!!BINARY FILE DO NOT EDIT!!\r\n");
    EXPECT_EQ(block[254], '\0');
    EXPECT_EQ(block[255], '\0');

    putFieldsEndingAt(221);
    block = blockText();
    EXPECT_EQ(block.substr(221), std::string(35, '\0'));
}

TEST(BlockCodec, PutTrimsSpacesAndStopsAtNul)
{
    struct Case {
        std::string value;
        std::string stored;
    } cases[] = {
        {"  AB  ", "AB"}, {"", ""}, {"   ", ""}, {std::string("CD\0EF", 5), "CD"}, {" tab\t ", "tab\t"},
    };
    for (const Case& c : cases) {
        block.begin();
        block.cursor = 0;
        block.putField(c.value);
        EXPECT_EQ(block.cursor, static_cast<int>(c.stored.size()) + 1) << c.value;
        EXPECT_EQ(std::string(block.bytes(), c.stored.size() + 1), c.stored + '\0') << c.value;
    }
}

TEST(BlockCodec, PutCutsToTheWidthAndNeverRunsPastTheBlock)
{
    block.begin();
    block.cursor = 0;
    block.putField("ABC DEF", 4); // cut, then trimmed again
    EXPECT_EQ(std::string(block.bytes()), "ABC");
    EXPECT_EQ(block.cursor, 4);

    // Far more text than a block holds: the field ends at 254, byte 255 stays for the 0.
    for (int i = 0; i < 5; ++i)
        block.putField(std::string(100, 'y'));
    EXPECT_LE(block.cursor, blockSize - 1);
    block.end();
    EXPECT_EQ(block.bytes()[254], '\0');
    EXPECT_EQ(block.bytes()[255], '\0');
    EXPECT_EQ(block.bytes()[256], '\0');
}

// What a put says it stored is what reading the block gives back, field for field, however the
// texts were trimmed or cut; numbers near the block's end are cut as any field.
TEST(BlockCodec, PutGivesWhatAReadingGivesBack)
{
    struct Put {
        std::string text;
        int width;
    };
    const Put puts[] = {
        {"  G4ABC  ", 15},
        {"ABCDEFGH IJ", 9},
        {std::string(" X\0YZ", 5), 8},
        {"", 4},
        {"     ", 4},
        {"AB    CD", 4},
        {std::string(100, 'q'), 150},
        {std::string(125, 'r'), 200},
        {"past the end", 8},
        {"gone", 4},
        {"gone too", 8},
    };
    block.begin();
    block.cursor = 0;
    std::vector<std::string> stored;
    for (const Put& put : puts)
        stored.emplace_back(block.putField(put.text, put.width));
    block.end();
    block.cursor = 0;
    for (std::size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(std::string(block.field(puts[i].width)), stored[i]) << i;
    EXPECT_EQ(stored[0], "G4ABC");
    EXPECT_EQ(stored[1], "ABCDEFGH");
    EXPECT_EQ(stored[2], "X");
    EXPECT_EQ(stored[5], "AB");
    EXPECT_EQ(stored[8], "past"); // four characters of room left
    EXPECT_EQ(stored[9], "");
    EXPECT_EQ(stored[10], "");

    for (const auto& [at, number, expected] : {std::tuple{250, -123456L, "-123"}, {252, 98765L, "98"}, {254, 7L, ""}}) {
        block.begin();
        block.cursor = at;
        block.putNumber(number);
        EXPECT_EQ(std::string(block.bytes() + at), expected) << number;
        EXPECT_EQ(block.cursor, at + static_cast<int>(std::strlen(expected)) + 1) << number;
    }
    block.begin();
    block.cursor = 251;
    block.putUnsigned(4294967295u);
    EXPECT_EQ(std::string(block.bytes() + 251), "429");
}

TEST(BlockCodec, GetKeepsItsLimitButMovesPastTheWholeField)
{
    block.begin();
    block.cursor = 0;
    block.putField("LONGTEXT");
    block.putField("next");
    block.putFlag(true);
    block.end();

    block.cursor = 0;
    std::string text;
    block.getField(text, 4);
    EXPECT_EQ(text, "LONG");
    block.getField(text, 10);
    EXPECT_EQ(text, "next");
    EXPECT_TRUE(block.getFlag());
}

TEST(BlockCodec, FlagsReadYesOnlyFromAnUpperOrLowerY)
{
    struct Case {
        const char* stored;
        bool value;
    } cases[] = {{"Y", true}, {"y", true}, {"Yes", true}, {"N", false}, {"", false}, {"x", false}};
    for (const Case& c : cases) {
        block.begin();
        block.cursor = 0;
        block.putField(c.stored);
        block.end();
        block.cursor = 0;
        EXPECT_EQ(block.getFlag(), c.value) << c.stored;
    }
}

TEST(BlockCodec, GettingPastTheEndOfTheBlockGivesEmptyFields)
{
    // A block without a single NUL: the first field runs to the terminator byte.
    block.begin();
    block.cursor = 0;
    std::string text = "?";
    block.getField(text, 1024);
    EXPECT_EQ(text, std::string(256, '#'));
    for (int i = 0; i < 3; ++i) {
        block.getField(text, 10);
        EXPECT_EQ(text, "");
        EXPECT_FALSE(block.getFlag());
    }
}

TEST(BlockCodec, LeadingNumbers)
{
    struct Case {
        const char* text;
        long value;
        std::uint32_t low32;
    } cases[] = {
        {"42", 42, 42},
        {"  -7x", -7, 0xFFFFFFF9u},
        {"+12", 12, 12},
        {"", 0, 0},
        {"#####", 0, 0},
        {"4294901760", 4294901760L, 0xFFFF0000u},
        {"-65536", -65536, 0xFFFF0000u},
        {"4294967296", 4294967296L, 0},
        {"99999999999999999999", LONG_MAX, 0x630FFFFFu},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(leadingNumber(c.text), c.value) << c.text;
        EXPECT_EQ(leadingNumberLow32(c.text), c.low32) << c.text;
    }
}
