#include "exchange/table/qso_table.h"

#include "base/leading_number.h"
#include "base/number_text.h"

#include <array>
#include <cctype>

namespace {

struct Column {
    const char* title;
    const char* sample;
};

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

std::string serialText(std::string_view serial)
{
    long long value = leadingNumber(serial);
    if (value == 0)
        return {};
    std::string text = paddedSerial(value);
    if (text.size() > 5)
        return {};
    return text;
}
