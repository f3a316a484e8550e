#pragma once
// The lines of a source's bytes one at a time, without their line ends (LF, CR LF or CR alone),
// as views into the bytes. Lines are found with memchr, which runs a word at a time, instead of
// testing every byte against both ends: the next LF, then a CR before it. The LF found is kept
// while lines ended by CR alone are taken before it, so such a file is still read in one pass.

#include <cstring>
#include <string_view>

class TextLines {
public:
    explicit TextLines(std::string_view bytes) : rest_(bytes), end_(bytes.data() + bytes.size()) {}

    bool next(std::string_view& line)
    {
        if (rest_.empty())
            return false;
        const char* start = rest_.data();
        if (!feed_ || feed_ < start) {
            const void* found = std::memchr(start, '\n', rest_.size());
            feed_ = found ? static_cast<const char*>(found) : end_;
        }
        const auto toFeed = static_cast<std::size_t>(feed_ - start);
        std::size_t length = toFeed;
        std::size_t skip = feed_ == end_ ? toFeed : toFeed + 1;
        if (const void* found = std::memchr(start, '\r', toFeed)) {
            length = static_cast<std::size_t>(static_cast<const char*>(found) - start);
            // CR LF is one line end; a CR before other bytes ends its line alone.
            if (length + 1 < toFeed || feed_ == end_)
                skip = length + 1;
        }
        line = rest_.substr(0, length);
        rest_.remove_prefix(skip);
        ++number_;
        return true;
    }
    // The line last handed out, from 1.
    int number() const { return number_; }

private:
    std::string_view rest_;
    const char* end_;
    int number_ = 0;
    const char* feed_ = nullptr; // the next LF at or after the rest's start, or end_ when none
};
