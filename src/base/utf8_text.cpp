/*
 * Walks the text once, one sequence at a time, and gives up at the first that is malformed; an
 * empty text never enters the loop and passes.
 */
#include "base/utf8_text.h"

bool isWellFormedUtf8(std::string_view text)
{
    const auto* at = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = at + text.size();
    while (at < end) {
        const unsigned char lead = *at;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        // The sequence's length, and the range its second byte must fall in to be neither
        // overlong, a surrogate nor above U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else
            return false;
        // The length is tested first, so at[1] is read only inside the text: a lone 0xC3 at the
        // end has 1 byte of 2 and fails there. E0 80 80 is long enough but fails since 0x80 is
        // below the low bound 0xA0.
        if (static_cast<std::size_t>(end - at) < length || at[1] < low || at[1] > high)
            return false;
        for (std::size_t i = 2; i < length; ++i)
            if (!isContinuation(at[i]))
                return false;
        at += length;
    }
    return true;
}
