#pragma once
// The decimal number a text begins with, read the way the C library's strtol reads it: optional
// white space, an optional sign, then digits up to the first non-digit; a text without such
// digits reads 0. Every count, serial, setting and stored field is read through here, so all
// share one overflow rule: a number beyond the range of long is held at LONG_MIN or LONG_MAX.

#include <cstddef>
#include <string_view>

struct LeadingNumber {
    bool negative = false;
    std::string_view digits; // the run of digits, empty when the text holds no number
    long value = 0;          // the number, held within the range of long
    std::size_t end = 0;     // offset just past the digits; 0 when there is no number

    // The value held within the range of int.
    int intValue() const;
};
LeadingNumber readLeadingNumber(std::string_view text);

// The value alone.
long leadingNumber(std::string_view text);
// The value held within the range of int.
int leadingInt(std::string_view text);
