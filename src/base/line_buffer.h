#pragma once
// A line buffer: 256 characters and a NUL. Export lines are built in one; every operation cuts
// at the capacity instead of writing past it.

#include <cstddef>
#include <string_view>

class LineBuffer {
public:
    static constexpr std::size_t capacity = 256;

    void clear() { bytes_[0] = '\0'; }
    // count copies of c (cut to the capacity), then a NUL.
    void fill(char c, std::size_t count);
    void assign(std::string_view text);
    void append(std::string_view text);
    // printf-style formatting into the buffer, cut at the capacity. Returns the stored length.
    std::size_t format(const char* pattern, ...) __attribute__((format(printf, 2, 3)));
    // Ends the text after length characters (cut to the capacity).
    void terminateAt(std::size_t length);
    // Stores one character; cells beyond the capacity are ignored.
    void put(std::size_t index, char c);

    const char* c_str() const { return bytes_; }
    char* data() { return bytes_; }
    std::size_t length() const;
    std::string_view view() const { return {bytes_, length()}; }

private:
    char bytes_[capacity + 1] = {};
};
