/*
 * Runs a table of texts through readLeadingNumber and checks the value, the offset just past the
 * number and its digits, then checks that leadingNumber gives the same value and that leadingInt
 * holds it within int.
 */
#include "base/leading_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

TEST(LeadingNumber, ReadsAsTheCLibraryDoes)
{
    const std::string max = std::to_string(LONG_MAX);
    const std::string min = std::to_string(LONG_MIN);
    struct Case {
        std::string text;
        long value;
        std::size_t end; // 0: no number
    };
    // Blanks and sign count towards end: in "  \t-7x" three blanks, the sign and one digit give 5.
    // On overflow the value stays at the limit while end still passes the whole run of digits, so
    // max + "0" ends at max.size() + 1.
    for (const Case& c : std::vector<Case>{
             {"42", 42, 2},
             {"007", 7, 3},
             {"+12", 12, 3},
             {"  \t-7x", -7, 5},
             {"\n\v\f\r 8", 8, 6},
             {"12 34", 12, 2},
             {"3.9", 3, 1},
             {"", 0, 0},
             {"   ", 0, 0},
             {"abc", 0, 0},
             {"-", 0, 0},
             {"+ 5", 0, 0},
             {"x12", 0, 0},
             {std::string("1\0002", 3), 1, 1},
             {max, LONG_MAX, max.size()},
             {min, LONG_MIN, min.size()},
             {max + "0", LONG_MAX, max.size() + 1},
             {"99999999999999999999999999 ", LONG_MAX, 26},
             {min + "9", LONG_MIN, min.size() + 1},
             {"999999999999999999", 999'999'999'999'999'999L, 18}, // the longest run read without a check
             {"-999999999999999999", -999'999'999'999'999'999L, 19},
             {"1000000000000000000", 1'000'000'000'000'000'000L, 19},
             {"0000000000000000000042", 42, 22},
         }) {
        const LeadingNumber number = readLeadingNumber(c.text);
        EXPECT_EQ(number.value, c.value) << c.text;
        EXPECT_EQ(number.end, c.end) << c.text;
        // A value of 0 does not tell "abc" from a real zero; end and digits do.
        EXPECT_EQ(number.digits.empty(), c.end == 0) << c.text;
        EXPECT_EQ(leadingNumber(c.text), c.value) << c.text;
    }
}

TEST(LeadingNumber, IntHeldWithinItsRange)
{
    // 2147483648 still fits a 64-bit long, the rows of nines do not; both must end at the limit of
    // int.
    const std::pair<const char*, int> cases[] = {
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"-99999999999999999999", INT_MIN},
        {" -15 dB", -15},
        {"none", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(leadingInt(text), value) << text;
}
