#pragma once
// An export line of fixed columns built in place, for the lines written once per contact: it
// starts blank and its fields are placed in increasing column order, as putField would place
// them in a blank LineBuffer. A contact's fixed texts are copied eight bytes at a time with
// their NUL found inside the words, so that a field needs neither a search for its end nor a
// library call; a word may blank up to seven cells past its field, which the fields after it
// then fill.

#include "base/dtg.h"
#include "base/fixed_text.h"
#include "base/word_bytes.h"
#include "exchange/line_field.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

static_assert(std::endian::native == std::endian::little, "a text's first byte is taken as its word's lowest");

namespace column_words {

constexpr std::uint64_t ones = 0x0101010101010101;
constexpr std::uint64_t spaces = 0x20 * ones;

// A mask of the bytes of word before its first NUL; all of them when it has none. Only a real
// NUL can be the lowest byte flagged, so the mask is exact.
constexpr std::uint64_t beforeNul(std::uint64_t word)
{
    const std::uint64_t nuls = zeroBytes(word);
    return ((nuls & (0 - nuls)) >> 7) - 1;
}

// The first Count (at most 8) bytes of text as a word, zeros above them. Loaded in pieces of
// four, two and one straight into registers: gathered in memory and read as one word, they
// would wait for the stores to drain, as a load cannot take its bytes from several of them.
template <std::size_t Count>
std::uint64_t loadWord(const char* text)
{
    static_assert(Count <= 8);
    if constexpr (Count == 8) {
        std::uint64_t word;
        std::memcpy(&word, text, 8);
        return word;
    } else if constexpr (Count >= 4) {
        std::uint32_t low;
        std::memcpy(&low, text, 4);
        return low | loadWord<Count - 4>(text + 4) << 32;
    } else if constexpr (Count >= 2) {
        std::uint16_t low;
        std::memcpy(&low, text, 2);
        return low | loadWord<Count - 2>(text + 2) << 16;
    } else if constexpr (Count == 1) {
        return static_cast<unsigned char>(*text);
    } else {
        return 0;
    }
}

// Count (at most 8) bytes of text as a word, the bytes from a NUL on (and beyond count) made
// spaces: the cells a left-aligned field of count cells shows.
template <std::size_t Count>
std::uint64_t shownWord(const char* text, std::uint64_t& open)
{
    static_assert(Count > 0 && Count <= 8);
    const std::uint64_t word = loadWord<Count>(text);
    const std::uint64_t keep = beforeNul(word) & open;
    // A NUL in this word ends the text for the words after it too; a word cut short ends in zeros.
    if (Count == 8)
        open = keep == ~std::uint64_t(0) ? open : 0;
    return (word & keep) | (spaces & ~keep);
}

} // namespace column_words

// A fixed text of at most eight characters as a word, zeros from its NUL on: equal texts, equal
// words.
template <std::size_t N>
std::uint64_t textWord(const FixedText<N>& text)
{
    const std::uint64_t word = column_words::loadWord<N>(text.data());
    return word & column_words::beforeNul(word);
}

// The first Count (at most 8) characters of a fixed text as a word of the cells they show, a
// space for each one missing: what dtg's display texts take their characters from.
template <std::size_t Count, std::size_t N>
std::uint64_t shownCells(const FixedText<N>& text)
{
    std::uint64_t open = ~std::uint64_t(0);
    return column_words::shownWord<std::min(Count, N)>(text.data(), open);
}

// when's date as dateText(true) shows it, dd/mm/yy, as the eight bytes of a word.
inline std::uint64_t displayDateWord(const dtg& when)
{
    const std::uint64_t d = shownCells<6>(when.date);
    const auto byte = [d](int i) { return (d >> (8 * i)) & 0xFF; };
    return byte(4) | byte(5) << 8 | std::uint64_t('/') << 16 | byte(2) << 24 | byte(3) << 32 |
           std::uint64_t('/') << 40 | byte(0) << 48 | byte(1) << 56;
}

// when's time as timeText(true) shows it, hh:mm, copied to at; returns the end of the copy.
inline char* copyDisplayTime(char* at, const dtg& when)
{
    const std::uint64_t t = shownCells<4>(when.time);
    const char text[5] = {char(t), char(t >> 8), ':', char(t >> 16), char(t >> 24)};
    std::memcpy(at, text, sizeof text);
    return at + sizeof text;
}

// when's date with its year widened to four digits, yyyymmdd, as dtg::longDateText makes it,
// held in buffer.
std::string_view longDateOf(const dtg& when, char (&buffer)[8]);

class ColumnLine {
public:
    // The widest line: the RSGB one's 255 cells, as a LineBuffer holds them.
    static constexpr std::size_t width = 255;
    // The line and the words that may run past its last field.
    static constexpr std::size_t room = 304;

    // A line whose fields, with the words that run past them, lie in its first cells cells (a
    // multiple of 16, at most room): only those are blanked, sixteen at a time.
    explicit ColumnLine(std::size_t cells = room)
    {
        static constexpr char blank[16] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                           ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
        for (std::size_t i = 0; i < cells; i += sizeof blank)
            std::memcpy(cells_ + i, blank, sizeof blank);
    }

    // A fixed text left-aligned in Cells cells from column, cut at the width and at its NUL.
    template <std::size_t Cells, std::size_t N>
    void put(std::size_t column, const FixedText<N>& text)
    {
        std::uint64_t open = ~std::uint64_t(0);
        putWords<std::min(Cells, N)>(cells_ + column, text.data(), open);
    }
    // Any text left-aligned in cells cells from column, cut at the width and at a NUL.
    void put(std::size_t column, std::string_view text, std::size_t cells)
    {
        const std::size_t count = std::min(text.size(), cells);
        for (std::size_t i = 0; i < count && text[i] != '\0'; ++i)
            cells_[column + i] = text[i];
    }
    void put(std::size_t column, char c) { cells_[column] = c; }
    // The front of a text, trimmed, right-aligned in cells cells ending before column + cells.
    void putRight(std::size_t column, std::size_t cells, std::string_view text);
    // A number right-aligned in cells cells, cut to its first digits as putField cuts a text.
    void putNumber(std::size_t column, std::size_t cells, long long value)
    {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        const std::size_t count = std::min(std::size_t(end - digits), cells);
        for (std::size_t i = 0; i < count; ++i)
            cells_[column + cells - count + i] = digits[i];
    }
    // A serial as serialField shows it, right-aligned in four cells.
    template <std::size_t N>
    void putSerial(std::size_t column, const FixedText<N>& serial);
    // when's time as timeText(true) shows it, hh:mm, in five cells.
    void putDisplayTime(std::size_t column, const dtg& when) { copyDisplayTime(cells_ + column, when); }
    // A field whose text is written piece by piece.
    LineField field(std::size_t column, std::size_t cells) { return LineField(cells_ + column, cells); }

    // The first count cells (at most width, within the cells blanked), a "?" for each control byte so that a value from
    // a file can neither end the line nor add one, appended to out.
    void appendTo(std::string& out, std::size_t count);

private:
    template <std::size_t Count>
    static void putWords(char* at, const char* text, std::uint64_t& open)
    {
        constexpr std::size_t head = std::min<std::size_t>(Count, 8);
        const std::uint64_t word = column_words::shownWord<head>(text, open);
        std::memcpy(at, &word, 8);
        if constexpr (Count > 8)
            putWords<Count - 8>(at + 8, text + 8, open);
    }
    void putSerialText(std::size_t column, std::string_view serial);

    char cells_[room];
};

template <std::size_t N>
void ColumnLine::putSerial(std::size_t column, const FixedText<N>& serial)
{
    // Digits up to the end, the first non-digit or four of them read without the general number
    // reader; anything else (a sign, other white space) goes through serialField itself.
    static_assert(N <= 4, "at most four digits, so that no serial needs more than its four cells");
    std::size_t i = 0;
    while (i < N && serial[i] == ' ')
        ++i;
    if (i == N || serial[i] == '\0')
        return; // no number: 0, shown as nothing
    if (serial[i] < '0' || serial[i] > '9') {
        putSerialText(column, std::string_view(serial));
        return;
    }
    while (i < N && serial[i] == '0')
        ++i;
    std::size_t end = i;
    while (end < N && serial[end] >= '0' && serial[end] <= '9')
        ++end;
    if (end == i)
        return; // zeros alone: 0
    // At least three digits, zeros before them.
    const std::size_t digits = end - i;
    const std::size_t shown = std::max<std::size_t>(digits, 3);
    char* at = cells_ + column + 4 - shown;
    for (std::size_t k = digits; k < shown; ++k)
        *at++ = '0';
    for (std::size_t k = i; k < end; ++k)
        *at++ = serial[k];
}
