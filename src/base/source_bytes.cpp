#include "base/source_bytes.h"

#include "base/huge_page_memory.h"

#include <algorithm>
#include <utility>

namespace {

// From this size on a file's bytes come in huge-page runs; a smaller one would leave most of
// its run unused.
constexpr std::size_t hugeFrom = std::size_t{1} << 20;

huge_page_memory& hugePages()
{
    static huge_page_memory pages;
    return pages;
}

} // namespace

SourceBytes::SourceBytes(std::string_view text)
{
    resize(text.size());
    std::copy(text.begin(), text.end(), bytes_);
}

SourceBytes::SourceBytes(SourceBytes&& other) noexcept
    : bytes_(std::exchange(other.bytes_, nullptr)), size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)), huge_(other.huge_)
{
}

SourceBytes& SourceBytes::operator=(SourceBytes&& other) noexcept
{
    if (this != &other) {
        release();
        bytes_ = std::exchange(other.bytes_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        huge_ = other.huge_;
    }
    return *this;
}

SourceBytes::~SourceBytes()
{
    release();
}

void SourceBytes::resize(std::size_t count)
{
    if (count > capacity_) {
        const bool huge = count >= hugeFrom;
        // new char[] leaves the bytes unset, as the huge runs come: nothing is filled twice.
        char* const grown = huge ? static_cast<char*>(hugePages().allocate(count, 1)) : new char[count];
        std::copy_n(bytes_, size_, grown);
        release();
        bytes_ = grown;
        capacity_ = count;
        huge_ = huge;
    }
    size_ = count;
}

void SourceBytes::release()
{
    if (!bytes_)
        return;
    if (huge_)
        hugePages().deallocate(bytes_, capacity_, 1);
    else
        delete[] bytes_;
    bytes_ = nullptr;
    capacity_ = 0;
}
