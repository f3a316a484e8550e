/*
 * Checks the text helpers on which fixed-width records and printed lines rest: trimmed copies,
 * columns placed in a LineBuffer, splitting in place, case and comparison, control bytes, and the
 * report of a file that did not open. Most tests run a table of rows through one helper and
 * compare both the text and the returned number. The tests share no state, so a row or a test can
 * be added or moved freely.
 */
#include "base/control_bytes.h"
#include "base/text.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

// maxLen counts characters of the source, leading spaces included: "   ABC" with 4 leaves the
// window "   A" and so "A". Trimming first would give "ABC".
TEST(CopyTrimmed, CutsTheWindowBeforeTrimming)
{
    struct Case {
        std::string text;
        int maxLen;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{
             {"   ABC", 4, "A"},
             {"AB  ", 10, "AB"},
             {"", 10, ""},
             {"ABCDEF", 0, ""},
             {"  \tX ", 10, "\tX"}, // only the space character is trimmed
             {std::string("AB\0CD", 5), 10, "AB"},
             {std::string("  \0 AB", 6), 10, ""},
             {"    a long remark          ", 30, "a long remark"}, // wider than a field
             {std::string("  ABCDEFGHIJ\0KLMNOPQRSTUVW", 26), 24, "ABCDEFGHIJ"},
             {"  ABCDEFGHIJKLMNOPQRST", 14, "ABCDEFGHIJKL"},
         }) {
        // maxLen goes up to 30, more than this array holds, so a new row must expect at most 15
        // characters and the NUL; the longest now has 13.
        char destination[16];
        EXPECT_EQ(copyTrimmed(destination, c.text, c.maxLen), int(c.expected.size())) << c.text;
        EXPECT_EQ(std::string(destination), c.expected);
        // Starts with a text so that a row expecting "" shows the old contents replaced.
        std::string assigned = "old";
        EXPECT_EQ(assignTrimmed(assigned, c.text, c.maxLen), int(c.expected.size()));
        EXPECT_EQ(assigned, c.expected);
    }
}

TEST(PutField, AlignsLeftOrRightAndReturnsTheNextColumn)
{
    struct Case {
        std::string text;
        int width;
        std::string expected; // the line after placing the text at column 2 of ".........."
        int next;
    };
    // A positive width aligns left and overwrites the rest of the field with spaces; a negative
    // one aligns right and leaves the filler on its left alone, so "7" in -4 from column 2 lands
    // in column 5. Spaces around the text go before it is aligned. The next column is 2 plus the
    // width without its sign, even when the text is empty.
    for (const Case& c : std::vector<Case>{
             {"ABCDEFG", 5, "..ABCDE...", 7},
             {"AB", 5, "..AB   ...", 7},
             {"7", -4, ".....7....", 6},
             {"12345", -3, "..123.....", 5},
             {" 9 ", -3, "....9.....", 5},
             {"", -3, "..........", 5},
             {"X", 0, "..........", 2},
         }) {
        LineBuffer line;
        line.fill('.', 10);
        EXPECT_EQ(putField(line, c.text, 2, c.width), c.next) << c.text;
        EXPECT_EQ(std::string(line.c_str()), c.expected) << c.text;
    }
}

TEST(PutField, NeverWritesPastTheBuffer)
{
    LineBuffer line;
    line.fill(' ', LineBuffer::capacity);
    // The returned column is not held to the buffer: 240 + 40 gives 280, although only the columns
    // up to the capacity are written.
    EXPECT_EQ(putField(line, std::string(40, 'x'), 240, 40), 280);
    EXPECT_EQ(putField(line, "12345", 254, -5), 259);
    EXPECT_EQ(line.length(), LineBuffer::capacity);
    // Sixteen columns remain from 240. The first call filled them with x, and the second put "12"
    // over the last two and lost "345".
    EXPECT_EQ(line.view().substr(240), std::string(14, 'x') + "12");
}

TEST(SplitFields, SplitsInPlaceAtSeparatorsAndTerminator)
{
    struct Case {
        std::string line;
        char separator;
        char terminator;
        int count;
        std::vector<std::string> fields;
        int consumed;
        bool terminatorSeen;
    };
    // The result counts the separators taken, not the fields: "a, b,c;d" gives 3, since the
    // terminator is told apart by the flag. The last field takes the rest with any further
    // separators, as in "Value=More". Leading spaces of a field are dropped and trailing ones
    // kept.
    for (const Case& c : std::vector<Case>{
             {"Key=Value=More", '=', 0, 2, {"Key", "Value=More"}, 1, false},
             {"no separator", '=', 0, 2, {"no separator", ""}, 0, false},
             {"a, b,c;d", ',', ';', 4, {"a", "b", "c", "d"}, 3, true},
             {"  key  =  value ", '=', 0, 2, {"key  ", "value "}, 1, false},
             {"a,b", ',', 0, 4, {"a", "b", "", ""}, 1, false},
             {"", ',', 0, 3, {"", "", ""}, 0, false},
         }) {
        // The fields point into this copy, so it must outlive them. Fields without text must still
        // read as "", because a std::string is built from each below.
        std::string line = c.line;
        std::vector<char*> fields(static_cast<std::size_t>(c.count));
        // Starts true, so the rows that expect false prove that the call sets the flag.
        bool seen = true;
        EXPECT_EQ(splitFields(line.data(), c.separator, fields.data(), c.count, c.terminator, seen), c.consumed)
            << c.line;
        EXPECT_EQ(seen, c.terminatorSeen) << c.line;
        std::vector<std::string> got(fields.begin(), fields.end());
        EXPECT_EQ(got, c.fields) << c.line;
    }
}

TEST(TextHelpers, TrimCaseAndCompare)
{
    EXPECT_EQ(trimRight("abc \t\r\n"), "abc");
    EXPECT_EQ(trimRight(" \t "), "");
    EXPECT_EQ(trimBoth("  abc  "), "abc");
    EXPECT_EQ(trimBoth("\t\r\n"), "");
    EXPECT_EQ(trimBothView("  abc \t"), "abc");
    EXPECT_EQ(trimBothView(" \t "), "");
    const std::string_view kept = "  a b  ";
    EXPECT_EQ(trimBothView(kept).data(), kept.data() + 2) << "a view into the text, not a copy";

    std::string text = "g4abc/p";
    EXPECT_EQ(upperCase(text), "G4ABC/P");
    EXPECT_EQ(text, "G4ABC/P");
    const std::string_view view = "dl1/g4abc";
    EXPECT_EQ(upperCase(view), "DL1/G4ABC");
    EXPECT_EQ(view, "dl1/g4abc") << "a view is read, not changed";

    EXPECT_EQ(compareNoCase("Contest.INI", "contest.ini"), 0);
    EXPECT_LT(compareNoCase("abc", "ABD"), 0);
    EXPECT_GT(compareNoCase("abcd", "ABC"), 0);
    // A NUL ends the comparison, so four characters with a NUL in third place equal "AB".
    EXPECT_EQ(compareNoCase(std::string("ab\0x", 4), "AB"), 0);
    EXPECT_EQ(compareNoCaseN("G4ABC", "g4xyz", 2), 0);
    EXPECT_NE(compareNoCaseN("G4ABC", "g4xyz", 3), 0);
}

TEST(TextHelpers, Power)
{
    // The expected power is 10^(dB/10) plus 0.05: 13 dB gives 19.95 + 0.05 = 20.00. An empty text
    // counts as 0 dB.
    for (const auto& [db, power] : std::vector<std::pair<std::string, std::string>>{
             {"10", "10.05"}, {"20", "100.05"}, {"0", "1.05"}, {"", "1.05"}, {"13dBW", "20.00"}}) {
        EXPECT_EQ(dbToPowerText(db), power) << db;
    }
}

// Every byte value at every place of texts a little longer than two eight-byte words: the test
// of eight bytes at a time must find a control byte wherever it sits and whatever is beside it.
TEST(OneLineText, ReplacesEveryControlByteWhereverItSits)
{
    // The space is the lowest byte that is not a control byte, and the other two have the top bit
    // set.
    for (char background : {' ', '\x80', '\xFF'})
        for (std::size_t length = 1; length <= 19; ++length)
            for (std::size_t at = 0; at < length; ++at)
                for (int value = 0; value < 256; ++value) {
                    std::string text(length, background);
                    text[at] = static_cast<char>(value);
                    const bool control = value < 0x20 || value == 0x7F;
                    // ASSERT stops at the first wrong byte; with EXPECT a fault could print many
                    // thousands of lines.
                    ASSERT_EQ(holdsControlByte(text), control) << value << " at " << at;
                    std::string expected = text;
                    if (control)
                        expected[at] = '?';
                    ASSERT_EQ(oneLineText(text), expected) << value << " at " << at << " of " << length;
                }
}

TEST(CheckOpen, ReportsAFailedStreamOnce)
{
    MessageRecorder recorder;
    TempDir dir;
    dir.write("present.txt", "x");
    std::ifstream present(dir.file("present.txt"));
    EXPECT_TRUE(checkOpen(present, "present.txt", "reference file"));
    std::ifstream absent(dir.file("absent.427"));
    EXPECT_FALSE(checkOpen(absent, "absent.427", "RSGB template file"));
    // One entry proves two things: the stream that opened reported nothing, and the failed one
    // reported once.
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"Failed to open RSGB template file (absent.427)"});
}

TEST(LineBufferTest, FormattingAndAppendingStopAtTheCapacity)
{
    LineBuffer line;
    // The result is the length kept, not the 300 that snprintf would return.
    EXPECT_EQ(line.format("%s", std::string(300, 'a').c_str()), LineBuffer::capacity);
    line.append("more");
    EXPECT_EQ(line.length(), LineBuffer::capacity);
    line.assign("abc");
    // A place beyond the text leaves it as it is; terminateAt can shorten a text but not lengthen
    // it.
    line.terminateAt(1000);
    EXPECT_EQ(line.view(), "abc");
    line.terminateAt(2);
    EXPECT_EQ(line.view(), "ab");
}
