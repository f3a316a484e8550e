#include "base/leading_number.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

// The C library's white space; ASCII answered here, as every locale answers it, since numbers
// are read by the million.
bool isSpace(unsigned char c)
{
    return c < 0x80 ? c == ' ' || (c >= '\t' && c <= '\r') : std::isspace(c) != 0;
}

} // namespace

LeadingNumber readLeadingNumber(std::string_view text)
{
    LeadingNumber number;
    std::size_t i = 0;
    while (i < text.size() && isSpace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    if (i == start)
        return number;
    number.negative = negative;
    number.digits = text.substr(start, i - start);
    number.end = i;
    // A run of up to 18 digits cannot leave the range of long: no check for each digit.
    if (constexpr std::size_t safeDigits = 18; number.digits.size() <= safeDigits) {
        long value = 0;
        for (char c : number.digits)
            value = value * 10 + (c - '0');
        number.value = negative ? -value : value;
        return number;
    }
    // Accumulated towards the sign's side so that LONG_MIN itself reads exactly.
    long value = 0;
    for (char c : number.digits) {
        const int d = c - '0';
        if (negative ? value < (LONG_MIN + d) / 10 : value > (LONG_MAX - d) / 10) {
            value = negative ? LONG_MIN : LONG_MAX;
            break;
        }
        value = value * 10 + (negative ? -d : d);
    }
    number.value = value;
    return number;
}

long leadingNumber(std::string_view text)
{
    return readLeadingNumber(text).value;
}

int LeadingNumber::intValue() const
{
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

int leadingInt(std::string_view text)
{
    return readLeadingNumber(text).intValue();
}
