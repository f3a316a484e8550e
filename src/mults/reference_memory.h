#pragma once
// Where the reference lists keep their tables, entries and synonym keys: runs of memory that
// grow as the files are read and go back whole when the lists are dropped. The country file
// brings tens of thousands of short keys; an allocation for each, and a page fault for each
// page of their tables, would cost more than reading the file, at start-up and again at exit.

#include "base/huge_page_memory.h"

#include <memory_resource>
#include <string_view>

class reference_memory {
public:
    std::pmr::memory_resource* resource() { return &runs_; }
    // A copy of the text that stays valid until release() or the memory's end.
    std::string_view keep(std::string_view text);
    // Gives every run back: nothing drawn from this memory may be used afterwards.
    void release() { runs_.release(); }

private:
    huge_page_memory pages_;
    std::pmr::monotonic_buffer_resource runs_{huge_page_memory::run, &pages_};
};
