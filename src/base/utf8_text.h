#pragma once

#include <string_view>

// Whether the bytes are well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing above U+10FFFF. Texts from other programs' files often are UTF-8,
// while ours and older ones are Latin-1; a text that passes is taken as UTF-8 where it is shown.
bool isWellFormedUtf8(std::string_view text);
// Whether a byte continues a UTF-8 character rather than starting one.
constexpr bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}
