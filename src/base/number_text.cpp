#include "base/number_text.h"

#include <charconv>

namespace {

// The digits of value's magnitude, without a sign.
std::string_view magnitudeDigits(long long value, char (&buffer)[24])
{
    // The magnitude as unsigned, so that the lowest value has one too.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    return {buffer, static_cast<std::size_t>(end - buffer)};
}

} // namespace

std::string zeroPaddedNumber(long long value, int digits)
{
    char buffer[24];
    const std::string_view magnitude = magnitudeDigits(value, buffer);
    std::string text(value < 0 ? "-" : "");
    if (digits > 0 && static_cast<std::size_t>(digits) > magnitude.size())
        text.append(static_cast<std::size_t>(digits) - magnitude.size(), '0');
    return text.append(magnitude);
}

std::string_view decimalText(long long value, char (&buffer)[24])
{
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return {buffer, static_cast<std::size_t>(end - buffer)};
}
