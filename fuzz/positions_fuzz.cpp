// Typed positions: every text form, read through the conversion engine with any window and
// into any kind, and through the locator calculator's fields.

#include "geo/locator_calculator.h"
#include "geo/position_conversion.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 3, size - 3);

    posRecord src;
    src.kind = static_cast<std::int8_t>(data[0] % 6);
    src.text = text;
    src.offset = data[1] % 4;
    src.size = data[2] < 128 ? static_cast<std::int32_t>(text.size() + 1) : data[2] - 128;
    posRecord dst;
    dst.kind = static_cast<std::int8_t>(data[0] / 6 % 6);
    dst.size = data[1] / 4;
    dst.lambda0 = data[2] % 2 ? 0.5 : 0;
    convertPosition(src, dst);

    locator_calculator calculator;
    const int field = (data[0] & 0x80 ? 10 : 0) + data[1] % 3;
    calculator.setText(field, text);
    calculator.convertFromField(field);
    calculator.setText(locator_calculator::S2Loc, text);
    calculator.calculate();
    return 0;
}
