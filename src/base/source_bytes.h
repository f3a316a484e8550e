#pragma once
// The bytes of a file read whole to be parsed, such as an import's source: held in memory that
// is not zero-filled before the read fills it, and that for a file of megabytes comes in runs
// the kernel may back with huge pages, so that reading it costs a few page faults, not one per
// 4 KiB. It reads as a std::string_view.

#include <cstddef>
#include <string_view>

class SourceBytes {
public:
    SourceBytes() = default;
    // A copy of text.
    SourceBytes(std::string_view text);
    SourceBytes(SourceBytes&& other) noexcept;
    SourceBytes& operator=(SourceBytes&& other) noexcept;
    SourceBytes(const SourceBytes&) = delete;
    SourceBytes& operator=(const SourceBytes&) = delete;
    ~SourceBytes();

    void clear() { size_ = 0; }
    // Holds count bytes: those held before stay, the ones added are left unset for a read.
    void resize(std::size_t count);
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    char* data() { return bytes_; }
    const char* data() const { return bytes_; }
    operator std::string_view() const { return {bytes_, size_}; }

private:
    void release();

    char* bytes_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    bool huge_ = false; // bytes_ came from huge_page_memory
};
