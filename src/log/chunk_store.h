#pragma once
// Objects built in place in chunks of ChunkSize: one allocation per chunk rather than one per
// object, objects that never move while the store grows, and one release of them all.

#include "base/huge_page_memory.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

template <typename T, std::size_t ChunkSize = 256>
class ChunkStore {
public:
    ChunkStore() = default;
    ChunkStore(const ChunkStore&) = delete;
    ChunkStore& operator=(const ChunkStore&) = delete;
    ~ChunkStore() { clear(); }

    template <typename... Args>
    T& emplace(Args&&... args)
    {
        if (size_ == chunks_.size() * ChunkSize) {
            // Room first, so that a chunk is never lost to a failed push_back.
            if (chunks_.size() == chunks_.capacity())
                chunks_.reserve(std::max<std::size_t>(16, 2 * chunks_.size()));
            chunks_.push_back(newChunk()); // left unset: built on use
        }
        T* object = new (chunks_[size_ / ChunkSize][size_ % ChunkSize].bytes) T(std::forward<Args>(args)...);
        ++size_;
        return *object;
    }
    // The number of objects the store is about to hold. When they fit in one run of memory that
    // the kernel may back with a huge page, their chunks are taken from it: the contacts of a
    // contest of a few thousand then cost a page fault or two, not one per 4 KiB. Larger stores
    // keep to chunks of their own, which a partly used run would not fit as closely.
    void reserve(std::size_t objects)
    {
        if (!run_ && chunks_.empty() && objects > 0 && objects <= chunksPerRun * ChunkSize)
            run_ = static_cast<Slot*>(pages_.allocate(huge_page_memory::run, alignof(Slot)));
    }
    // Destroys the object built last; its room is used again.
    void dropLast()
    {
        --size_;
        std::launder(reinterpret_cast<T*>(chunks_[size_ / ChunkSize][size_ % ChunkSize].bytes))->~T();
    }
    void clear()
    {
        while (size_ > 0)
            dropLast();
        for (std::size_t i = chunksInRun_; i < chunks_.size(); ++i)
            delete[] chunks_[i];
        chunks_.clear();
        if (run_)
            pages_.deallocate(run_, huge_page_memory::run, alignof(Slot));
        run_ = nullptr;
        chunksInRun_ = 0;
    }
    std::size_t size() const { return size_; }

private:
    struct alignas(T) Slot {
        unsigned char bytes[sizeof(T)];
    };
    static constexpr std::size_t chunksPerRun = huge_page_memory::run / (sizeof(Slot) * ChunkSize);

    Slot* newChunk()
    {
        if (run_ && chunks_.size() < chunksPerRun)
            return run_ + chunksInRun_++ * ChunkSize;
        return new Slot[ChunkSize];
    }

    std::vector<Slot*> chunks_; // the first chunksInRun_ lie in run_ (when reserved), the others on their own
    huge_page_memory pages_;
    Slot* run_ = nullptr;
    std::size_t chunksInRun_ = 0;
    std::size_t size_ = 0;
};
