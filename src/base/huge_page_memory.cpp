/*
 * Serves each allocation with its own mmap, rounded up to whole runs and starting on a run
 * boundary. Nothing is pooled, so even one byte costs a full run and freeing unmaps it at once.
 */
#include "base/huge_page_memory.h"

#include <cstdint>
#include <new>
#include <sys/mman.h>

namespace {

std::size_t wholeRuns(std::size_t bytes)
{
    return (bytes + huge_page_memory::run - 1) / huge_page_memory::run * huge_page_memory::run;
}

} // namespace

void* huge_page_memory::do_allocate(std::size_t bytes, std::size_t alignment)
{
    // A block starts on a multiple of run, which meets any smaller power-of-two alignment as well.
    if (alignment > run)
        throw std::bad_alloc();
    const std::size_t size = wholeRuns(bytes == 0 ? 1 : bytes);
    // A run more than asked for, so that an aligned start lies within; the ends are given back.
    void* const mapped = mmap(nullptr, size + run, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto first = reinterpret_cast<std::uintptr_t>(mapped);
    // For 2 MiB mapped at 3 MiB, the mapping ends at 7; the block is 4 to 6, and 3 to 4 and 6 to 7
    // are unmapped.
    const std::uintptr_t aligned = (first + run - 1) / run * run;
    if (aligned > first)
        munmap(mapped, aligned - first);
    if (const std::uintptr_t end = first + size + run; end > aligned + size)
        munmap(reinterpret_cast<void*>(aligned + size), end - aligned - size);
    auto* const memory = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    madvise(memory, size, MADV_HUGEPAGE); // a hint: without huge pages, plain pages serve
#endif
    return memory;
}

void huge_page_memory::do_deallocate(void* memory, std::size_t bytes, std::size_t)
{
    // Must round exactly as do_allocate did, so bytes has to be the size that was asked for.
    munmap(memory, wholeRuns(bytes == 0 ? 1 : bytes));
}

bool huge_page_memory::do_is_equal(const std::pmr::memory_resource& other) const noexcept
{
    return this == &other;
}
