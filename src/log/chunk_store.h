#pragma once
// Objects built in place in chunks of ChunkSize: one allocation per chunk rather than one per
// object, objects that never move while the store grows, and one release of them all.

#include <cstddef>
#include <memory>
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
        if (size_ == chunks_.size() * ChunkSize)
            chunks_.push_back(std::unique_ptr<Slot[]>(new Slot[ChunkSize])); // left unset: built on use
        T* object = new (chunks_[size_ / ChunkSize][size_ % ChunkSize].bytes) T(std::forward<Args>(args)...);
        ++size_;
        return *object;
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
        chunks_.clear();
    }
    std::size_t size() const { return size_; }

private:
    struct alignas(T) Slot {
        unsigned char bytes[sizeof(T)];
    };

    std::vector<std::unique_ptr<Slot[]>> chunks_;
    std::size_t size_ = 0;
};
