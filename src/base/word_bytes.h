#pragma once
// Several bytes tested at once in a machine word, for the short texts read and written again and
// again (fields of a block, fixed texts, export lines, ADIF tags), where a library call for each
// cost more than the test.

#include <bit>
#include <cstddef>
#include <type_traits>

// The high bit of each byte of word that is below n (n at most 0x80) set, and possibly of bytes
// above the first such one: a byte's borrow reaches only those above it, so the lowest bit set
// marks exactly the first byte below n. Zero when no byte is.
template <typename Word>
constexpr Word bytesBelow(Word word, unsigned char n)
{
    static_assert(std::is_unsigned_v<Word>);
    constexpr Word ones = static_cast<Word>(0x0101010101010101u);
    constexpr Word highs = static_cast<Word>(0x8080808080808080u);
    return static_cast<Word>(static_cast<Word>(word - static_cast<Word>(n * ones)) & static_cast<Word>(~word) & highs);
}

// bytesBelow(word, 1): the NULs of word.
template <typename Word>
constexpr Word zeroBytes(Word word)
{
    return bytesBelow(word, 1);
}

// The place in its word, counted from the byte lowest in memory on a little-endian machine, of
// the first byte flagged by a result of bytesBelow that is not zero.
template <typename Word>
constexpr std::size_t firstFlaggedByte(Word flags)
{
    return static_cast<std::size_t>(std::countr_zero(flags)) / 8;
}
