#pragma once
// The field codec of contest files. A file is a run of 256-byte blocks; block n starts at
// n * 256. Each block is a run of NUL-terminated text fields packed from offset 0, the first
// being the block's own number; the rest of the block is zero, and a block whose fields end by
// offset 220 carries the marker "\r\n!!BINARY FILE DO NOT EDIT!!\r\n" (and its NUL) at 223.
//
// Blocks are assembled and decoded in a BlockBuffer (256 block bytes and a terminator that is 0
// after every read), one per open log. `cursor` is the offset of the next field. A sequence is:
// begin() (before a read), cursor = 0, then readBlock + get... calls, or put... calls + end()
// + writeBlock. Sequences on one buffer never interleave.

#include "base/leading_number.h"
#include "base/word_bytes.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

constexpr int blockSize = 256;
// Fields must end by this offset for the marker to fit.
constexpr int markerLimit = 220;
constexpr int markerOffset = 223;
extern const char blockMarker[32]; // the marker text and its NUL

class BlockBuffer {
public:
    // The 256 block bytes (the terminator byte follows them).
    char* bytes() { return bytes_; }
    const char* bytes() const { return bytes_; }

    // Fills the block with '#' and zeroes the terminator; the cursor is left alone.
    void begin();
    // Puts text without leading and trailing spaces (only what precedes a NUL counts), cut to
    // maxChars, then a NUL. A field never runs past offset 254: what would not fit is cut.
    // Returns the text put, as a view into the block (empty when the block had no room left),
    // which is what reading the field gives back.
    std::string_view putField(std::string_view text, int maxChars = blockSize);
    void putFlag(bool value);              // "Y" or "N"
    void putNumber(long value);            // "%ld"
    void putUnsigned(std::uint32_t value); // "%u"
    // Zeroes the rest of the block, adds the marker when the fields end by markerLimit, and
    // zeroes byte 255.
    void end();

    // Reads the field at the cursor: keeps its first maxChars characters in out and moves past
    // the whole field. At the end of the block it gives an empty text.
    void getField(std::string& out, int maxChars);
    // The same, as a view into the block, valid until the block changes.
    std::string_view field(int maxChars)
    {
        if (cursor < 0 || cursor > blockSize)
            return {};
        const char* at = bytes_ + cursor;
        const std::size_t length = nulOffset(at, static_cast<std::size_t>(blockSize + 1 - cursor));
        const std::size_t keep = std::min({length, static_cast<std::size_t>(std::max(maxChars, 0)), std::size_t{1024}});
        cursor += static_cast<int>(length) + 1;
        return {at, keep};
    }
    // A field of "Y" or "y" is true; anything else, or an empty field, is false.
    bool getFlag();

    int cursor = 0; // offset of the next field to put or get

private:
    // The offset of the first NUL from at, or limit if none comes before it. An open decodes
    // nineteen short fields a block: eight bytes are tested at once, in the room the padding
    // after the terminator leaves for the last word, where a call of strnlen each cost more.
    static std::size_t nulOffset(const char* at, std::size_t limit)
    {
        if constexpr (std::endian::native != std::endian::little)
            return ::strnlen(at, limit);
        for (std::size_t i = 0; i < limit; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, at + i, sizeof word);
            if (const std::uint64_t nuls = zeroBytes(word))
                return std::min(limit, i + firstFlaggedByte(nuls));
        }
        return limit;
    }

    // The block, its terminator, and room for a word read from the terminator on.
    char bytes_[blockSize + 1 + 7] = {};
};

// The number a text begins with (as leadingNumber reads it, but exactly, however long) reduced to
// its low 32 bits, so that "-1" and "4294967295" give the same key.
std::uint32_t leadingNumberLow32(std::string_view text);
