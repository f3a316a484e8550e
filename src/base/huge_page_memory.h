#pragma once
// Memory taken from the system in whole, aligned runs of 2 MiB, which the kernel may back with
// huge pages. Tables of megabytes built at every start (the reference lists) then cost a few
// page faults instead of a thousand, and go back to the system at once.

#include <cstddef>
#include <memory_resource>

class huge_page_memory final : public std::pmr::memory_resource {
public:
    static constexpr std::size_t run = std::size_t{2} << 20;

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* memory, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override;
};
