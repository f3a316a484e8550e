#include "base/control_bytes.h"

#include <cstdint>
#include <cstring>

bool holdsControlByte(std::string_view text)
{
    constexpr std::uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        const std::uint64_t del = word ^ (0x7F * ones);
        // (x - n in every byte) & ~x & highs is not 0 exactly when a byte of x is below n (n at
        // most 0x80); the XOR turns the bytes of 0x7F into 0.
        if (((word - 0x20 * ones) & ~word & highs) | ((del - ones) & ~del & highs))
            return true;
    }
    for (; i < text.size(); ++i) {
        if (isControlByte(static_cast<unsigned char>(text[i])))
            return true;
    }
    return false;
}
