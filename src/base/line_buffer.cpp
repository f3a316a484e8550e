/*
 * Keeps one NUL-terminated text in a fixed array and cuts whatever does not fit. The length is not
 * stored but found by looking for the first NUL, so writes through data or put can change it.
 */
#include "base/line_buffer.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

void LineBuffer::fill(char c, std::size_t count)
{
    count = std::min(count, capacity);
    std::memset(bytes_, c, count);
    bytes_[count] = '\0';
}

void LineBuffer::assign(std::string_view text)
{
    clear();
    append(text);
}

void LineBuffer::append(std::string_view text)
{
    std::size_t used = length();
    // length never exceeds capacity, so the subtraction cannot wrap.
    std::size_t count = std::min(text.size(), capacity - used);
    std::copy_n(text.data(), count, bytes_ + used);
    bytes_[used + count] = '\0';
}

std::size_t LineBuffer::format(const char* pattern, ...)
{
    va_list args;
    va_start(args, pattern);
    // The arguments must not point into this buffer, which is overwritten while they are read.
    std::vsnprintf(bytes_, sizeof bytes_, pattern, args);
    va_end(args);
    return length();
}

void LineBuffer::terminateAt(std::size_t length)
{
    bytes_[std::min(length, capacity)] = '\0';
}

void LineBuffer::put(std::size_t index, char c)
{
    // Overwriting the NUL joins the text to whatever lies behind it.
    if (index < capacity)
        bytes_[index] = c;
}

std::size_t LineBuffer::length() const
{
    return ::strnlen(bytes_, capacity);
}
