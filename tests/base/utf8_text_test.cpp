#include "base/utf8_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using namespace std::string_view_literals;

TEST(Utf8Text, WellFormedOrNot)
{
    struct Case {
        std::string_view bytes;
        bool wellFormed;
    };
    const Case cases[] = {
        {""sv, true},
        {"G4ABC IO91"sv, true},
        {"Troph\xC3\xA9"sv, true},                 // é
        {"\xD0\x94\xD0\xB5\xD0\xBD"sv, true},      // Cyrillic
        {"\xE2\x82\xAC \xF0\x9F\x93\xA1"sv, true}, // the euro sign and a four-byte character
        {"\xF4\x8F\xBF\xBF"sv, true},              // U+10FFFF, the last
        {"Troph\xE9"sv, false},                    // Latin-1
        {"Z\xFC"
         "rich"sv,
         false},
        {"\xC3"sv, false}, // cut short
        {"\xE2\x82"sv, false},
        {"\xA9"sv, false},     // a continuation byte alone
        {"\xC0\xAF"sv, false}, // overlong
        {"\xE0\x80\xAF"sv, false},
        {"\xF0\x80\x80\xAF"sv, false},
        {"\xED\xA0\x80"sv, false},     // a surrogate
        {"\xF4\x90\x80\x80"sv, false}, // above U+10FFFF
        {"\xF5\x80\x80\x80"sv, false},
        {"\xE2\x28\xA1"sv, false}, // a third byte that continues nothing
        {"\xFF"sv, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isWellFormedUtf8(c.bytes), c.wellFormed) << testing::PrintToString(std::string(c.bytes));
}

} // namespace
