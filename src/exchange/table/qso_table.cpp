/*
 * Holds the titles and width samples of the QSO table and turns serial numbers into text. The
 * layout is copied from one constant table into the caller's lists. serialField builds its text in
 * a small local buffer and gives back an empty one when the number would not fit, so a serial is
 * never shown cut.
 */
#include "exchange/table/qso_table.h"

#include "base/leading_number.h"
#include "base/number_text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

struct Column {
    const char* title;
    const char* sample;
};

// The order must match the cell numbers displayRow fills. A new column needs an entry here along
// with the larger count: a missing one would leave null pointers, which cannot be assigned to a
// string.
constexpr std::array<Column, qsoColumnCount> columns{{
    {"Date", "88/88/99X"},
    {"Time", "88:99X"},
    {"Band", "144XX"},
    {"Power", "400XX"},
    {"Mode", "SSBXX"},
    {"Mults", "(##)X"},
    {"Call", "DL/GM4ABC/QRP"},
    {"Country", "CountryXX"},
    {"RST Tx", "888XX"},
    {"Sn Tx", "888XX"},
    {"RST Rx", "888XX"},
    {"Sn Rx", "888XX"},
    {"Loc", "WW00WW00"},
    {"Brg", "999XX"},
    {"Score", "9999XX"},
    {"District", "DistrictXX"},
    {"QTH", "kkkkkkkkkkkkkkkkkkkkk"},
    {"Comments", "kkkkkkkkkkkkkkkkkkkkk"},
    {"Op 1", "G4ABCX"},
    {"Op 2", "G4ABCX"},
}};

} // namespace

void fillColumnLayout(std::vector<std::string>& titles, std::vector<std::string>& samples)
{
    titles.assign(qsoColumnCount, {});
    samples.assign(qsoColumnCount, {});
    for (std::size_t i = 0; i < columns.size(); ++i) {
        titles[i] = columns[i].title;
        samples[i] = columns[i].sample;
    }
}

std::string paddedSerial(long long number)
{
    return zeroPaddedNumber(number, 3);
}

FixedText<5> serialField(std::string_view serial)
{
    const long long value = leadingNumber(serial);
    if (value == 0)
        return {};
    char buffer[24];
    std::string_view digits = decimalText(value, buffer);
    // The sign is set apart so that the zeros go between it and the digits: -7 becomes "-007",
    // four characters.
    const std::size_t sign = value < 0 ? 1 : 0;
    digits.remove_prefix(sign);
    constexpr std::size_t leastDigits = 3;
    const std::size_t zeros = digits.size() < leastDigits ? leastDigits - digits.size() : 0;
    char text[5];
    // The sign counts towards the five: 12345 fits, -12345 needs six and gives an empty text.
    if (sign + zeros + digits.size() > sizeof text)
        return {};
    char* end = std::fill_n(text, sign, '-');
    end = std::fill_n(end, zeros, '0');
    end = std::copy(digits.begin(), digits.end(), end);
    return std::string_view(text, std::size_t(end - text));
}
