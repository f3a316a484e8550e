#include "base/callsign.h"

#include <array>

namespace {

constexpr std::size_t maxCallLength = 15;

constexpr unsigned char digitClass = 1;
constexpr unsigned char letterClass = 2;
constexpr unsigned char slashClass = 4;

// The class of every byte, so the one pass over a call checks each character with one load.
constexpr std::array<unsigned char, 256> classes = [] {
    std::array<unsigned char, 256> table{};
    for (int c = '0'; c <= '9'; ++c)
        table[static_cast<std::size_t>(c)] = digitClass;
    for (int c = 'A'; c <= 'Z'; ++c) {
        table[static_cast<std::size_t>(c)] = letterClass;
        table[static_cast<std::size_t>(c - 'A' + 'a')] = letterClass;
    }
    table['/'] = slashClass;
    return table;
}();

bool isDigit(char c)
{
    return classes[static_cast<unsigned char>(c)] == digitClass;
}

} // namespace

callsign::callsign(std::string_view text, std::string& callText)
{
    callText = std::string(text);
}

int callsign::parse(std::string_view callText)
{
    if (parsed())
        return valRes;

    auto result = [this](int code) {
        valRes = static_cast<std::int8_t>(code);
        return code;
    };

    // One pass up to the NUL (within the first 15 characters): every character checked, the
    // first two slashes placed and any more counted.
    const char* const text = callText.data();
    const std::size_t limit = callText.size() < maxCallLength ? callText.size() : maxCallLength;
    constexpr std::size_t none = maxCallLength;
    std::size_t slash1 = none;
    std::size_t slash2 = none;
    bool moreSlashes = false;
    unsigned char seen = 0;
    std::size_t size = 0;
    for (; size < limit && text[size] != '\0'; ++size) {
        const unsigned char kind = classes[static_cast<unsigned char>(text[size])];
        seen |= kind == 0 ? 8 : kind;
        if (kind == slashClass) {
            if (slash1 == none)
                slash1 = size;
            else if (slash2 == none)
                slash2 = size;
            else
                moreSlashes = true;
        }
    }
    if (size == 0)
        return result(CS_EMPTY);
    if (seen & 8)
        return result(CS_MALFORMED);

    prefix.clear();
    prefixLetters.clear();
    number.clear();
    suffix.clear();
    portable.clear();
    if (size < 3)
        return result(CS_MALFORMED);

    // The main part, as [from, to) of the text.
    std::size_t from = 0;
    std::size_t to = size;
    if (slash1 == size - 1)
        return result(CS_MALFORMED);
    if (slash2 != none) {
        const std::size_t middle = slash2 - slash1 - 1;
        if (moreSlashes || slash2 == size - 1 || middle < 2)
            return result(CS_MALFORMED);
        if (middle >= 4) {
            prefix.assign({text + slash1 + 1, 4});
            from = slash1 + 1;
            to = slash2;
        } else {
            // A short middle part is a prefix after the call: its slash and all but its first.
            prefix[0] = '/';
            for (std::size_t i = 1; i < middle; ++i)
                prefix[i] = text[slash1 + 1 + i];
            prefix[middle] = '\0';
            to = slash1;
        }
        const std::size_t designator = size - slash2 - 1;
        portable.assign({text + slash2 + 1, designator < 3 ? designator : 3});
    } else if (slash1 != none) {
        const std::size_t after = size - slash1 - 1;
        if (after <= 3) {
            portable.assign({text + slash1 + 1, after});
            to = slash1;
        } else {
            prefix.assign({text, slash1 < 4 ? slash1 : 4});
            from = slash1 + 1;
        }
    }

    // The main part: leading digits, then letters up to four in all, then the number, then
    // whatever follows as the suffix.
    const char* const call = text + from;
    const std::size_t length = to - from;
    std::size_t i = 0;
    while (i < length && isDigit(call[i]) && i < 4)
        ++i;
    while (i < length && !isDigit(call[i]) && i < 4)
        ++i;
    prefixLetters.assign({call, i});
    const std::size_t numberStart = i;
    while (i < length && isDigit(call[i]) && i - numberStart < 3)
        ++i;
    number.assign({call + numberStart, i - numberStart});
    suffix.assign({call + i, length - i < 4 ? length - i : 4});

    if (prefix.empty())
        prefix = prefixLetters;
    if (number.empty())
        return result(CS_NO_NUMBER);
    if (prefix.empty() || prefixLetters.empty() || suffix.empty())
        return result(CS_MALFORMED);
    return result(CS_OK);
}
