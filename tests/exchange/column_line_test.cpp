/*
 * Checks ColumnLine, which places fields at fixed columns of a text line, against the plainer
 * routines whose output it has to match: putField, serialField and the text methods of dtg.
 * Expected lines are mostly built by those routines, so the tests hold the two in agreement
 * instead of spelling out the layout. The fixed texts are filled with older bytes first, so a
 * writer that reads beyond the NUL shows Z's. Copying short texts and viewing fixed ones are
 * tested at lengths around the word sizes.
 */
#include "base/text.h"
#include "exchange/column_line.h"
#include "exchange/table/qso_table.h"

#include <gtest/gtest.h>

namespace {

// A fixed text whose bytes after its NUL still hold an older, longer text, as a field of a
// contact edited shorter does.
template <std::size_t N>
FixedText<N> overwritten(std::string_view text)
{
    // Fills the whole capacity before the shorter text goes over it: "A" in a FixedText<3> leaves
    // a Z after the NUL.
    FixedText<N> fixed(std::string(N, 'Z'));
    fixed = text;
    return fixed;
}

// Returns the first count columns of the line. The text starts as "x" because appendTo must add to
// what is there; the x is taken off again.
std::string appended(ColumnLine& line, std::size_t count)
{
    std::string out = "x";
    line.appendTo(out, count);
    return out.substr(1);
}

// What putField makes of the same fields in a blank LineBuffer.
std::string putFieldLine(const std::vector<std::pair<std::string, int>>& fields, std::size_t count)
{
    LineBuffer line;
    line.fill(' ', LineBuffer::capacity - 1);
    int column = 0;
    // Fields follow each other with one blank between. Widths 3, 10, 15, 6, 8 and 20 start at
    // columns 0, 4, 15, 31, 38 and 47, the numbers the test passes to put.
    for (const auto& [text, width] : fields)
        column = putField(line, text, column, width) + 1;
    // Control bytes such as the tab are replaced here, as appendTo does for a ColumnLine.
    return oneLineText(line.view().substr(0, count));
}

} // namespace

TEST(ColumnLine, PlacesFixedTextsAsPutFieldDoes)
{
    // Widths below, at and above the capacities, so that words are cut, full and run past the field.
    const std::string texts[] = {"",
                                 "A",
                                 "G4ABC",
                                 "G4ABC/P",
                                 "G4ABC/PQRSTU",
                                 "EXACT15CHARSXX",
                                 "EXACT15CHARSXYZ",
                                 "tab\there",
                                 std::string("A\0B", 3)};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const FixedText<15> call = overwritten<15>(text);
        const FixedText<3> mode = overwritten<3>(text);
        const FixedText<8> loc = overwritten<8>(text);
        ColumnLine line;
        line.put<3>(0, mode);
        line.put<10>(4, call);
        line.put<15>(15, call);
        line.put<6>(31, loc);
        line.put<8>(38, loc);
        line.put<20>(47, call);
        // What a fixed text should show: the text up to its first NUL, so "A\0B" gives "A".
        // Without a NUL, find returns npos and substr keeps the whole text. The capacities 3 and 8
        // cut it further below.
        const std::string_view cut = std::string_view(text).substr(0, text.find('\0'));
        EXPECT_EQ(appended(line, 80), putFieldLine({{std::string(cut.substr(0, 3)), 3},
                                                    {std::string(cut), 10},
                                                    {std::string(cut), 15},
                                                    {std::string(cut.substr(0, 8)), 6},
                                                    {std::string(cut.substr(0, 8)), 8},
                                                    {std::string(cut), 20}},
                                                   80));
    }
}

TEST(ColumnLine, ShowsSerialsAsSerialFieldDoes)
{
    // The digits read directly and the texts left to serialField must agree.
    for (const char* serial : {"",    "0",   "0000", "7",    "007", "12",  "123",  "1234", "0012", "12  ",
                               "12a", " 12", "  ",   "   5", "-12", "+12", "\t12", "-999", "a12",  "00a"}) {
        SCOPED_TRACE(serial);
        const FixedText<4> fixed = overwritten<4>(serial);
        ColumnLine line;
        line.put(0, '|');
        line.putSerial(1, fixed);
        // Written after the serial, in the column just behind its four. The bar in column 0 goes
        // in first, so a serial that started too far left would overwrite it.
        line.put(5, '|');
        LineBuffer expected;
        expected.fill(' ', 6);
        expected.put(0, '|');
        putField(expected, serialField(serial), 1, -4);
        expected.put(5, '|');
        EXPECT_EQ(appended(line, 6), expected.view());
    }
}

TEST(ColumnLine, NumbersDatesAndTimes)
{
    ColumnLine line;
    dtg when;
    when.date = overwritten<6>("2512");
    when.time = overwritten<4>("9");
    line.putDisplayTime(0, when);
    line.putNumber(6, 3, 7);
    // Too wide for its 3 columns: the leading digits stay, giving 123.
    line.putNumber(10, 3, 123456);
    line.putNumber(14, 4, -12);
    EXPECT_EQ(appended(line, 20), "9 :     7 123  -12  ");
    const std::uint64_t date = displayDateWord(when);
    // The word holds the eight characters of the date in memory order, so its bytes are compared
    // as text.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&date), sizeof date), when.dateText(true));
}

TEST(ColumnLine, ControlBytesBecomeQuestionMarksWithinTheCount)
{
    ColumnLine line;
    line.put(0, "a\rb\x7F", 4);
    line.put(20, "\n", 1); // past the count: not written at all
    EXPECT_EQ(appended(line, 18), "a?b?" + std::string(14, ' '));
    ColumnLine wide;
    // The last column of the line. The count of 1000 is larger than the line, so the result ends
    // at width.
    wide.put(ColumnLine::width - 1, "\t", 1);
    EXPECT_EQ(appended(wide, 1000), std::string(ColumnLine::width - 1, ' ') + "?");
}

TEST(ColumnLine, FixedTextsViewedEndAtTheNulOrTheCapacity)
{
    // What the writers take of a field: every length up to the capacity, across word boundaries,
    // with older bytes after the NUL.
    const std::string full(27, 'q');
    // Lengths 0 to 27, the last filling the capacity so that no NUL ends the text. The
    // FixedText<8> takes at most 8 of them, as min keeps it within its capacity.
    for (std::size_t length = 0; length <= full.size(); ++length) {
        const FixedText<27> comments = overwritten<27>(full.substr(0, length));
        EXPECT_EQ(std::string_view(comments), full.substr(0, length));
        const FixedText<8> loc = overwritten<8>(full.substr(0, std::min<std::size_t>(length, 8)));
        EXPECT_EQ(std::string_view(loc), full.substr(0, std::min<std::size_t>(length, 8)));
    }
}

TEST(CopyShortText, EveryLengthAroundTheWordSizes)
{
    const std::string text = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (std::size_t length = 0; length <= text.size(); ++length) {
        // One dot before the copy and at least one after it. For length 5 the result is a dot,
        // "01234" and 32 dots, so a copy by whole words that wrote past the length would be seen.
        std::string target(text.size() + 2, '.');
        char* end = copyShortText(target.data() + 1, std::string_view(text).substr(0, length));
        EXPECT_EQ(end, target.data() + 1 + length);
        EXPECT_EQ(target, "." + text.substr(0, length) + std::string(text.size() - length + 1, '.')) << length;
    }
}

// Besides proper dates it takes blank, short, signed and non-digit ones, where longDateOf must
// still give exactly what longDateText gives.
TEST(ColumnLine, LongDatesAsDtgMakesThem)
{
    for (const char* date : {"031214", "291231", "300101", "991231", "000101", "      ", "", "0312", " 31214", "3x1214",
                             "-31214", "+91214"}) {
        dtg when;
        when.date = overwritten<6>(date);
        char buffer[8];
        EXPECT_EQ(longDateOf(when, buffer), when.longDateText()) << date;
    }
}
