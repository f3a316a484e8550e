#include "log/block_codec.h"

#include <algorithm>
#include <cctype>
#include <cstring>

const char blockMarker[32] = "\r\n!!BINARY FILE DO NOT EDIT!!\r\n";
static_assert(sizeof(blockMarker) == 32 && markerOffset + sizeof(blockMarker) == blockSize - 1);

namespace {

// The last offset a field's NUL may take: byte 255 is always 0.
constexpr int lastNulOffset = blockSize - 2;

std::string_view trimSpaces(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

} // namespace

void BlockBuffer::begin()
{
    std::memset(bytes_, '#', blockSize);
    bytes_[blockSize] = '\0';
}

void BlockBuffer::putField(std::string_view text, int maxChars)
{
    if (cursor < 0 || cursor > lastNulOffset)
        return;
    std::string_view value = trimSpaces(text);
    std::size_t room = static_cast<std::size_t>(lastNulOffset - cursor);
    std::size_t keep = std::min({value.size(), static_cast<std::size_t>(std::max(maxChars, 0)), room});
    if (keep < value.size())
        value = trimSpaces(value.substr(0, keep));
    char* at = bytes_ + cursor;
    std::copy(value.begin(), value.end(), at);
    at[value.size()] = '\0';
    cursor += static_cast<int>(value.size()) + 1;
}

void BlockBuffer::putFlag(bool value)
{
    putField(value ? "Y" : "N");
}

void BlockBuffer::putNumber(long value)
{
    putField(std::to_string(value));
}

void BlockBuffer::putUnsigned(std::uint32_t value)
{
    putField(std::to_string(value));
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
