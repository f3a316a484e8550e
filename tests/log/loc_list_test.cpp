/*
 * Checks that loc_list keeps one square object per two-character locator field, found whatever the
 * case of its letters, and that leadingCharacters cuts a text at a count or at its first NUL.
 */
#include "log/loc_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(LocList, FieldsAreFoundIgnoringCaseAndKeptAsFirstTyped)
{
    // Seven locators make four fields: jo01 and JO share one, IO91WM, io92 and Io83 share another,
    // and J and the empty text each keep their own.
    loc_list squares;
    for (const char* locator : {"jo01", "IO91WM", "io92", "JO", "Io83", "J", ""})
        squares.findOrAdd(locator);

    std::vector<std::string> fields;
    for (std::size_t i = 0; i < squares.size(); ++i)
        fields.push_back(squares[i]->field);
    // Ordered case-sensitively by the field as first typed; one square per field whatever its case.
    EXPECT_EQ(fields, (std::vector<std::string>{"", "IO", "J", "jo"}));

    EXPECT_EQ(squares.find("JO99"), squares.find("jo"));
    EXPECT_EQ(squares.find("iO"), squares.find("IO91"));
    EXPECT_EQ(std::string(squares.find("io83")->field), "IO");
    EXPECT_EQ(squares.find("KN"), nullptr);
    EXPECT_EQ(squares.findOrAdd("Jo"), squares.find("jo"));
    EXPECT_EQ(squares.size(), 4u);
}

TEST(LocList, FieldsOtherThanTwoLettersAreFoundIgnoringTheCaseOfTheirLetters)
{
    loc_list squares;
    loc_square* mixed = squares.findOrAdd("1a23");
    loc_square* digits = squares.findOrAdd("12");
    loc_square* wide = squares.findOrAdd("Zz"); // beyond the locator letters, still a letter pair
    EXPECT_EQ(squares.find("1A"), mixed);
    EXPECT_EQ(squares.find("12AB"), digits);
    EXPECT_EQ(squares.find("zZ"), wide);
    EXPECT_EQ(squares.find("1B"), nullptr);
    // The order of the two characters matters: 1a was added, a1 never was.
    EXPECT_EQ(squares.find("a1"), nullptr);
    // A letter pair and a mixed field are both looked up after clearing, so neither kind may stay
    // findable.
    squares.clear();
    EXPECT_EQ(squares.find("ZZ"), nullptr);
    EXPECT_EQ(squares.find("1a"), nullptr);
}

TEST(LeadingCharacters, StopAtTheCountOrTheNul)
{
    // The text with a NUL inside is given its length, 5, because a plain literal would end at the
    // NUL.
    const struct {
        std::string_view text;
        std::size_t count;
        std::string_view start;
    } cases[] = {
        {"IO91WM", 4, "IO91"},   {std::string_view("IO\0X1", 5), 4, "IO"}, {"I", 2, "I"}, {"", 2, ""},
        {"IO91WM", 8, "IO91WM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leadingCharacters(c.text, c.count), c.start) << c.text;
}
