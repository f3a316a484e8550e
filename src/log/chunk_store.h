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
    // The number of objects the store is about to hold, or at most may (a bound costs no more:
    // pages never touched are never backed). Their chunks are taken from whole runs of memory
    // that the kernel may back with huge pages: the contacts of a contest then cost a page
    // fault per 2 MiB, not one per 4 KiB.
    void reserve(std::size_t objects)
    {
        if (run_ || !chunks_.empty() || objects == 0)
            return;
        const std::size_t chunks = (objects + ChunkSize - 1) / ChunkSize;
        const std::size_t runs =
            (chunks * sizeof(Slot) * ChunkSize + huge_page_memory::run - 1) / huge_page_memory::run;
        runBytes_ = runs * huge_page_memory::run;
        run_ = static_cast<Slot*>(pages_.allocate(runBytes_, alignof(Slot)));
        runChunks_ = runBytes_ / (sizeof(Slot) * ChunkSize);
        chunks_.reserve(runChunks_);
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
            pages_.deallocate(run_, runBytes_, alignof(Slot));
        run_ = nullptr;
        chunksInRun_ = 0;
        runChunks_ = 0;
    }
    std::size_t size() const { return size_; }

private:
    struct alignas(T) Slot {
        unsigned char bytes[sizeof(T)];
    };
    Slot* newChunk()
    {
        if (run_ && chunks_.size() < runChunks_)
            return run_ + chunksInRun_++ * ChunkSize;
        return new Slot[ChunkSize];
    }

    std::vector<Slot*> chunks_; // the first chunksInRun_ lie in run_ (when reserved), the others on their own
    huge_page_memory pages_;
    Slot* run_ = nullptr;
    std::size_t runBytes_ = 0;  // the size of run_
    std::size_t runChunks_ = 0; // the chunks run_ has room for
    std::size_t chunksInRun_ = 0;
    std::size_t size_ = 0;
};
