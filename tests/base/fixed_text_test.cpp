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
