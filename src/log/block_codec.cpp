#include "log/block_codec.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>

const char blockMarker[32] = "\r\n!!BINARY FILE DO NOT EDIT!!\r\n";
static_assert(sizeof(blockMarker) == 32 && markerOffset + sizeof(blockMarker) == blockSize - 1);

namespace {

// The last offset a field's NUL may take: byte 255 is always 0.
constexpr int lastNulOffset = blockSize - 2;

} // namespace

void BlockBuffer::begin()
{
    std::memset(bytes_, '#', blockSize);
    bytes_[blockSize] = '\0';
}

std::string_view BlockBuffer::putField(std::string_view text, int maxChars)
{
    if (cursor < 0 || cursor > lastNulOffset)
        return {};
    std::size_t first = 0;
    while (first < text.size() && text[first] == ' ')
        ++first;
    const char* const from = text.data() + first;
    const std::size_t room = static_cast<std::size_t>(lastNulOffset - cursor);
    const std::size_t count = std::min({text.size() - first, static_cast<std::size_t>(std::max(maxChars, 0)), room});
    // Fields are short: one pass copies the text, stops at a NUL and finds the last character
    // that is no space, where the field's NUL goes. What it copied past that lies beyond the
    // cursor, for the next field or end() to cover.
    char* const at = bytes_ + cursor;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count && from[i] != '\0'; ++i) {
        at[i] = from[i];
        if (from[i] != ' ')
            kept = i + 1;
    }
    at[kept] = '\0';
    cursor += static_cast<int>(kept) + 1;
    return {at, kept};
}

void BlockBuffer::putFlag(bool value)
{
    putField(value ? "Y" : "N");
}

namespace {

// Puts the decimal digits of value. They hold no space and no NUL: they go straight into
// place when they fit, and are cut as any field when they do not.
template <typename Number>
void putDecimal(BlockBuffer& block, Number value)
{
    if (block.cursor >= 0 && block.cursor <= lastNulOffset) {
        char* const at = block.bytes() + block.cursor;
        if (const auto [end, fault] = std::to_chars(at, block.bytes() + lastNulOffset, value); fault == std::errc()) {
            *end = '\0';
            block.cursor = static_cast<int>(end - block.bytes()) + 1;
            return;
        }
    }
    std::array<char, 24> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    block.putField(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

} // namespace

void BlockBuffer::putNumber(long value)
{
    putDecimal(*this, value);
}

void BlockBuffer::putUnsigned(std::uint32_t value)
{
    putDecimal(*this, value);
}

void BlockBuffer::end()
{
    char* block = bytes_;
    int from = std::clamp(cursor, 0, blockSize);
    std::memset(block + from, 0, static_cast<std::size_t>(blockSize - from));
    if (cursor <= markerLimit)
        std::memcpy(block + markerOffset, blockMarker, sizeof(blockMarker));
    block[blockSize - 1] = '\0';
    block[blockSize] = '\0';
}

void BlockBuffer::getField(std::string& out, int maxChars)
{
    out = field(maxChars);
}

bool BlockBuffer::getFlag()
{
    std::string flag;
    getField(flag, 1);
    return !flag.empty() && std::toupper(static_cast<unsigned char>(flag[0])) == 'Y';
}

std::uint32_t leadingNumberLow32(std::string_view text)
{
    const LeadingNumber number = readLeadingNumber(text);
    std::uint32_t value = 0; // unsigned arithmetic wraps, keeping the low 32 bits
    for (char c : number.digits)
        value = value * 10u + static_cast<std::uint32_t>(c - '0');
    return number.negative ? 0u - value : value;
}
