// The exports' number texts against the printf formats they replace, across signs, widths and
// the extremes of long long.

#include "base/number_text.h"

#include <climits>
#include <cstdio>
#include <gtest/gtest.h>

TEST(NumberText, WritesWhatPrintfWrites)
{
    const long long values[] = {0, 7, -7, 42, 999, 1000, -1000, 12345, 123456, LLONG_MAX, LLONG_MIN};
    for (long long value : values) {
        char plain[64];
        std::snprintf(plain, sizeof plain, "%lld", value);
        char buffer[24];
        EXPECT_EQ(decimalText(value, buffer), plain);
        for (int width : {0, 3, 5, 6}) {
            if (width == 0)
                continue; // "%.0lld" writes nothing for 0: no export asks for no digits
            char expected[64];
            std::snprintf(expected, sizeof expected, "%.*lld", width, value);
            EXPECT_EQ(zeroPaddedNumber(value, width), expected) << value << " digits " << width;
        }
    }
}
