/*
 * Compares appendNumber's text for coordinates with fixed examples and with generalText, a plain
 * version built on std::to_chars, over random values of growing size.
 */
#include "exchange/map/svg_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>

namespace {

// The general formatter's text for a coordinate rounded to a tenth, whole numbers without ".0".
std::string generalText(double value)
{
    char buffer[64];
    // Rounding comes first because std::round takes halves away from zero: 12.25 gives 122.5, 123
    // and then 12.3, where to_chars alone would write 12.2.
    const double rounded = std::round(value * 10) / 10;
    // Negative zero compares equal to 0 and is replaced, or -0.04 would come out as "-0". The
    // precision is chosen after rounding, so 1999.96 gives "2000".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded == 0 ? 0.0 : rounded,
                                      std::chars_format::fixed, std::floor(rounded) == rounded ? 0 : 1);
    return std::string(buffer, result.ptr);
}

std::string appended(double value)
{
    std::string out;
    appendNumber(out, value);
    return out;
}

} // namespace

TEST(SvgText, NumbersAsTheGeneralFormatterWritesThem)
{
    for (const auto& [value, text] : std::vector<std::pair<double, std::string>>{{0, "0"},
                                                                                 {-0.04, "0"},
                                                                                 {0.05, "0.1"},
                                                                                 {-0.3, "-0.3"},
                                                                                 {-20.01, "-20"},
                                                                                 {12.25, "12.3"},
                                                                                 {1999.96, "2000"},
                                                                                 {123456789.12, "123456789.1"}})
        EXPECT_EQ(appended(value), text) << value;
    // The fixed seed makes a failure repeatable. At the largest scale a double has no room for
    // tenths, so those values must come out as whole numbers.
    std::mt19937_64 random(28);
    for (const double scale : {1.0, 100.0, 1e4, 1e9, 1e14, 1e17}) {
        std::uniform_real_distribution<double> pick(-scale, scale);
        for (int i = 0; i < 20000; ++i) {
            const double value = pick(random);
            ASSERT_EQ(appended(value), generalText(value)) << value;
            const double tenths = std::round(value * 10) / 10; // exact tenths and halfway cases too
            ASSERT_EQ(appended(tenths), generalText(tenths)) << tenths;
            ASSERT_EQ(appended(tenths + 0.05), generalText(tenths + 0.05)) << tenths + 0.05;
        }
    }
}
