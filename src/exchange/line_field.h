#pragma once
// A left-aligned field of an export line written piece by piece, as putField places one text:
// cut at its width, the cells after the text filled with spaces. A remark made of a status, a
// place, a comment and marks goes straight into the line instead of through a string of its own.

#include "base/line_buffer.h"

#include <algorithm>
#include <cstring>
#include <string_view>

// Copies text to at and returns the end of the copy. Texts of export fields are short, and a
// library call for each cost more than the copy: up to sixteen bytes are moved as two words
// that may overlap, each of a size the compiler knows.
inline char* copyShortText(char* at, std::string_view text)
{
    const std::size_t n = text.size();
    const char* from = text.data();
    if (n >= 8 && n <= 16) {
        std::memcpy(at, from, 8);
        std::memcpy(at + n - 8, from + n - 8, 8);
    } else if (n >= 4 && n < 8) {
        std::memcpy(at, from, 4);
        std::memcpy(at + n - 4, from + n - 4, 4);
    } else if (n > 16) {
        std::memcpy(at, from, n);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            at[i] = from[i];
    }
    return at + n;
}

class LineField {
public:
    // Cells beyond the line's capacity are left out.
    LineField(LineBuffer& line, std::size_t column, int width)
        : at_(line.data() + std::min(column, LineBuffer::capacity)),
          room_(
              std::min(std::size_t(std::max(width, 0)), LineBuffer::capacity - std::min(column, LineBuffer::capacity)))
    {
    }
    // room cells from at on.
    LineField(char* at, std::size_t room) : at_(at), room_(room) {}

    // The pieces must hold no NUL: a whole text placed by putField would end at one.
    LineField& operator<<(std::string_view piece)
    {
        const std::size_t count = std::min(piece.size(), room_);
        if (count > 0) // an empty piece may have no data at all, which memcpy must not be given
            std::memcpy(at_, piece.data(), count);
        at_ += count;
        room_ -= count;
        return *this;
    }
    // A piece as a NUL-terminated text reads it: up to its first NUL.
    LineField& addUntilNul(std::string_view piece) { return *this << piece.substr(0, piece.find('\0')); }
    LineField& operator<<(char c)
    {
        if (room_ > 0) {
            *at_++ = c;
            --room_;
        }
        return *this;
    }
    // Fills the rest of the field with spaces.
    void close()
    {
        std::memset(at_, ' ', room_);
        room_ = 0;
    }

private:
    char* at_;
    std::size_t room_;
};
