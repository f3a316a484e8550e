/*
 * Tests a text eight bytes per step, then its last zero to seven bytes singly, so no read passes
 * the end.
 */
#include "base/control_bytes.h"

#include "base/word_bytes.h"

#include <cstdint>
#include <cstring>

bool holdsControlByte(std::string_view text)
{
    // Multiplied by a byte value, this repeats that value in all eight bytes.
    constexpr std::uint64_t ones = 0x0101010101010101;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        // The XOR turns the bytes of 0x7F into 0.
        if (bytesBelow(word, 0x20) | zeroBytes(word ^ (0x7F * ones)))
            return true;
    }
    for (; i < text.size(); ++i) {
        if (isControlByte(static_cast<unsigned char>(text[i])))
            return true;
    }
    return false;
}
