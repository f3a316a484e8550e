#include "log/block_codec.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

std::string blockText()
{
    return std::string(blockBytes(), blockSize);
}

// Puts fields of the given lengths (terminators included) and ends the block.
void putFieldsEndingAt(int end)
{
    beginBlock();
    blockCursor = 0;
    while (blockCursor < end) {
        int length = std::min(end - blockCursor - 1, 50);
        putBlockField(std::string(static_cast<std::size_t>(length), 'x'));
    }
    endBlock();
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
        {"  AB  ", "AB"},
        {"", ""},
        {"   ", ""},
        {std::string("CD\0EF", 5), "CD"},
        {" tab\t ", "tab\t"},
    };
    for (const Case& c : cases) {
        beginBlock();
        blockCursor = 0;
        putBlockField(c.value);
        EXPECT_EQ(blockCursor, static_cast<int>(c.stored.size()) + 1) << c.value;
        EXPECT_EQ(std::string(blockBytes(), c.stored.size() + 1), c.stored + '\0') << c.value;
    }
}

TEST(BlockCodec, PutCutsToTheWidthAndNeverRunsPastTheBlock)
{
    beginBlock();
    blockCursor = 0;
    putBlockField("ABC DEF", 4); // cut, then trimmed again
    EXPECT_EQ(std::string(blockBytes()), "ABC");
    EXPECT_EQ(blockCursor, 4);

    // Far more text than a block holds: the field ends at 254, byte 255 stays for the 0.
    for (int i = 0; i < 5; ++i)
        putBlockField(std::string(100, 'y'));
    EXPECT_LE(blockCursor, blockSize - 1);
    endBlock();
    EXPECT_EQ(blockBytes()[254], '\0');
    EXPECT_EQ(blockBytes()[255], '\0');
    EXPECT_EQ(blockBytes()[256], '\0');
}

TEST(BlockCodec, GetKeepsItsLimitButMovesPastTheWholeField)
{
    beginBlock();
    blockCursor = 0;
    putBlockField("LONGTEXT");
    putBlockField("next");
    putBlockFlag(true);
    endBlock();

    blockCursor = 0;
    std::string text;
    getBlockField(text, 4);
    EXPECT_EQ(text, "LONG");
    getBlockField(text, 10);
    EXPECT_EQ(text, "next");
    EXPECT_TRUE(getBlockFlag());
}

TEST(BlockCodec, FlagsReadYesOnlyFromAnUpperOrLowerY)
{
    struct Case {
        const char* stored;
        bool value;
    } cases[] = {{"Y", true}, {"y", true}, {"Yes", true}, {"N", false}, {"", false}, {"x", false}};
    for (const Case& c : cases) {
        beginBlock();
        blockCursor = 0;
        putBlockField(c.stored);
        endBlock();
        blockCursor = 0;
        EXPECT_EQ(getBlockFlag(), c.value) << c.stored;
    }
}

TEST(BlockCodec, GettingPastTheEndOfTheBlockGivesEmptyFields)
{
    // A block without a single NUL: the first field runs to the terminator byte.
    beginBlock();
    blockCursor = 0;
    std::string text = "?";
    getBlockField(text, 1024);
    EXPECT_EQ(text, std::string(256, '#'));
    for (int i = 0; i < 3; ++i) {
        getBlockField(text, 10);
        EXPECT_EQ(text, "");
        EXPECT_FALSE(getBlockFlag());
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
