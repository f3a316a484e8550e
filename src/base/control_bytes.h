#pragma once

#include <string_view>

// A byte below 0x20 or 0x7F: what a line of a text file or of the terminal must not hold as it is.
constexpr bool isControlByte(unsigned char byte)
{
    return byte < 0x20 || byte == 0x7F;
}

// Whether any byte of the text is a control byte. Tested eight bytes at a time: export and report lines hardly
// ever hold one, and a byte at a time cost more than building the line.
bool holdsControlByte(std::string_view text);
