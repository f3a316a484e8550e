#include "base/fixed_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(FixedText, KeepsWhatFitsAndCutsTheRestAsAFileFieldWould)
{
    struct Case {
        std::string text;
        std::string kept;
    };
    for (const Case& c : std::vector<Case>{
             {"", ""},
             {"5  ", "5  "},        // spaces of a text that fits are kept
             {"  AB", "  AB"},      // leading ones too
             {"ABCD", "ABCD"},      // exactly the capacity
             {"ABCDEF", "ABCD"},    // cut
             {"   ABCDEF", "ABCD"}, // leading spaces go before the cut
             {"      ", ""},        // all spaces: nothing is left, as in the file
             {{"AB\0D", 4}, "AB"},  // a NUL ends the text, as in the file
         }) {
        FixedText<4> text = c.text;
        EXPECT_EQ(std::string_view(text), c.kept) << '"' << c.text << '"';
        EXPECT_EQ(text.size(), c.kept.size());
        EXPECT_EQ(text.empty(), c.kept.empty());
        FixedText<4> reused = "WXYZ";
        reused = c.text;
        EXPECT_EQ(std::string_view(reused), c.kept) << "over a full text: \"" << c.text << '"';
    }
}

TEST(FixedText, ReadsAndComparesAsAText)
{
    FixedText<15> call = "G4ABC";
    const std::string copy = call;
    EXPECT_EQ(copy, "G4ABC");
    EXPECT_TRUE(call == "G4ABC");
    EXPECT_TRUE(call == std::string("G4ABC"));
    EXPECT_FALSE(call == "G4AB");
    EXPECT_TRUE(call < std::string_view("G4ABD"));
    EXPECT_TRUE(call > std::string_view("G4AB"));

    FixedText<15> other;
    other = std::string("M0XYZ");
    EXPECT_TRUE(other != call);
    other = call;
    EXPECT_TRUE(other == call);
    other = "";
    EXPECT_TRUE(other.empty());
}

namespace {

// Every length at a capacity, measured in texts of the bytes a word's test for a NUL could mistake for
// one: 0x01 (a borrow below it), 0x80 and 0xFF, and text left after the NUL.
template <std::size_t Capacity>
void expectEveryLengthMeasured()
{
    for (const char filler : {'\x01', '\x80', '\xFF', 'A'}) {
        for (std::size_t length = 0; length <= Capacity; ++length) {
            FixedText<Capacity> text(std::string(Capacity, filler));
            if (length < Capacity) {
                text[length] = '\0';
                if (length + 1 < Capacity)
                    text[length + 1] = '\x01';
            }
            EXPECT_EQ(text.size(), length) << Capacity << " " << int(filler);
        }
    }
    // Each length taken whole, every character in its place, over a longer text held before.
    const std::string source = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (std::size_t length = 0; length <= Capacity; ++length) {
        FixedText<Capacity> text(std::string(Capacity, '#'));
        text = std::string_view(source).substr(0, length);
        EXPECT_EQ(text, source.substr(0, length)) << Capacity;
    }
}

} // namespace

TEST(FixedText, TakesAndMeasuresEveryLengthAtEveryWidth)
{
    expectEveryLengthMeasured<1>();
    expectEveryLengthMeasured<3>();
    expectEveryLengthMeasured<4>();
    expectEveryLengthMeasured<5>();
    expectEveryLengthMeasured<8>();
    expectEveryLengthMeasured<10>();
    expectEveryLengthMeasured<15>();
    expectEveryLengthMeasured<27>();
}
