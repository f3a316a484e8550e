#pragma once
// A text of at most Capacity characters held in place: the fields of a contact take their widths
// in the contact itself, with no heap block each. It reads as a std::string_view (or a
// std::string) and takes any text; a longer one is cut to Capacity after losing its leading
// spaces, as a field of the contest file would be. A NUL ends the text, as it ends a field of the
// contest file, so a text shorter than its room ends with one and no length needs a byte.

#include "base/word_bytes.h"

#include <algorithm>
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

template <std::size_t Capacity>
class FixedText {
    static_assert(Capacity > 0);

public:
    FixedText() = default;
    FixedText(std::string_view text) { assign(text); }
    FixedText(const std::string& text) { assign(text); }
    FixedText(const char* text) { assign(text); }

    FixedText& operator=(std::string_view text)
    {
        assign(text);
        return *this;
    }
    FixedText& operator=(const std::string& text) { return *this = std::string_view(text); }
    FixedText& operator=(const char* text) { return *this = std::string_view(text); }
    template <std::size_t Other>
    FixedText& operator=(const FixedText<Other>& text)
    {
        return *this = std::string_view(text);
    }

    operator std::string_view() const { return {chars_, size()}; }
    operator std::string() const { return std::string(chars_, size()); }

    const char* data() const { return chars_; }
    char* data() { return chars_; }
    std::size_t size() const
    {
        if constexpr (std::endian::native == std::endian::little) {
            return sizeFrom<0>();
        } else {
            const void* end = std::memchr(chars_, '\0', Capacity);
            return end ? static_cast<std::size_t>(static_cast<const char*>(end) - chars_) : Capacity;
        }
    }
    std::size_t length() const { return size(); }
    bool empty() const { return chars_[0] == '\0'; }
    static constexpr std::size_t capacity() { return Capacity; }
    const char* begin() const { return chars_; }
    const char* end() const { return chars_ + size(); }
    char* begin() { return chars_; }
    char* end() { return chars_ + size(); }
    char operator[](std::size_t i) const { return chars_[i]; }
    char& operator[](std::size_t i) { return chars_[i]; }
    void clear() { chars_[0] = '\0'; }
    std::string substr(std::size_t from, std::size_t count = std::string_view::npos) const
    {
        return std::string(std::string_view(*this).substr(from, count));
    }

    // Takes text as it is when it fits; otherwise without its leading spaces, cut to Capacity.
    void assign(std::string_view text)
    {
        if (text.size() > Capacity)
            text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
        const std::size_t length = std::min(text.size(), Capacity);
        copyShort(text.data(), length);
        if (length < Capacity)
            chars_[length] = '\0';
    }

    friend bool operator==(const FixedText& a, std::string_view b) { return std::string_view(a) == b; }
    friend std::strong_ordering operator<=>(const FixedText& a, std::string_view b)
    {
        return std::string_view(a).compare(b) <=> 0;
    }
    friend std::string operator+(const FixedText& a, std::string_view b) { return std::string(a).append(b); }
    friend std::string operator+(std::string_view a, const FixedText& b) { return std::string(a).append(b); }
    friend std::ostream& operator<<(std::ostream& out, const FixedText& text) { return out << std::string_view(text); }

private:
    // The first NUL from place From on: the room is read in words of 8, 4, 2 and 1 bytes, all
    // within it, a word's NULs found at once. Texts are measured again and again, and a call of
    // memchr cost more than the few tests the width allows.
    template <std::size_t From>
    std::size_t sizeFrom() const
    {
        if constexpr (From == Capacity) {
            return Capacity;
        } else {
            constexpr std::size_t left = Capacity - From;
            constexpr std::size_t width = left >= 8 ? 8 : left >= 4 ? 4 : left >= 2 ? 2 : 1;
            using Word =
                std::conditional_t<width == 8, std::uint64_t,
                                   std::conditional_t<width == 4, std::uint32_t,
                                                      std::conditional_t<width == 2, std::uint16_t, std::uint8_t>>>;
            Word word;
            std::memcpy(&word, chars_ + From, width);
            if (const Word nuls = zeroBytes(word))
                return From + firstFlaggedByte(nuls);
            return sizeFrom<From + width>();
        }
    }

    // Copies length characters (at most Capacity) in two overlapping moves of the widest word
    // that fits them: a contest's open fills a dozen short texts a contact, where a call of
    // memcpy each cost more than the copy. Only the words the room can hold are compiled.
    void copyShort(const char* from, std::size_t length)
    {
        if constexpr (Capacity > 16)
            if (length > 16)
                return void(std::copy_n(from, length, chars_));
        if constexpr (Capacity >= 8)
            if (length >= 8)
                return twoMoves<8>(from, length);
        if constexpr (Capacity >= 4)
            if (length >= 4)
                return twoMoves<4>(from, length);
        if constexpr (Capacity >= 2)
            if (length >= 2)
                return twoMoves<2>(from, length);
        if (length == 1)
            chars_[0] = from[0];
    }
    // The first and the last Width of length (Width to 2 * Width) characters.
    template <std::size_t Width>
    void twoMoves(const char* from, std::size_t length)
    {
        std::memcpy(chars_, from, Width);
        std::memcpy(chars_ + length - Width, from + length - Width, Width);
    }

    char chars_[Capacity] = {}; // the text, then a NUL unless it fills them all
};
