#pragma once
// An owning list of reference entries, unique by each entry's text key compared without regard
// to case (as compareNoCase sees texts: up to a NUL). The first entry inserted with a key wins;
// later ones are dropped. Entries are held by value in a few large blocks, so that loading
// tens of thousands of them allocates a handful of times and they never move once stored.

#include "base/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <string_view>
#include <vector>

template <class T>
class mult_list {
public:
    // The entries and their table are drawn from memory, which must outlive the list.
    explicit mult_list(std::pmr::memory_resource* memory = std::pmr::get_default_resource())
        : blocks_(memory), slots_(memory)
    {
    }
    virtual ~mult_list() = default;
    mult_list(const mult_list&) = delete;
    mult_list& operator=(const mult_list&) = delete;

    // Takes the entry in. Returns the stored entry, or null when its key is already present.
    T* insert(T entry)
    {
        return insertIfAbsent(entry.listKey(), [&]() -> T&& { return std::move(entry); });
    }

    // Stores make()'s entry, whose key must equal key ignoring case, unless the key is already
    // present: then make is not called and the result is null. One look-up for both, and
    // nothing made for a key that is refused.
    template <class Make>
    T* insertIfAbsent(std::string_view key, Make&& make)
    {
        key = untilNul(key);
        if (2 * (size_ + 1) > slots_.size())
            rehash(slots_.empty() ? 64 : 2 * slots_.size());
        const std::uint64_t hash = hashOf(key);
        Slot& slot = slots_[slotOf(key, hash)];
        if (slot.entry)
            return nullptr;
        slot = {hash, store(make())};
        ++size_;
        longestKey_ = std::max(longestKey_, key.size());
        orderDirty_ = true;
        return slot.entry;
    }

    // Room for this many keys in all, so that loading a file of known size lays the table out
    // once instead of growing it through every power of two.
    void reserve(std::size_t keys)
    {
        if (2 * keys > slots_.size())
            rehash(std::bit_ceil(2 * keys));
    }

    // The entry whose key equals the text, ignoring case; null when there is none.
    T* find(std::string_view key) const
    {
        if (slots_.empty())
            return nullptr;
        key = untilNul(key);
        return slots_[slotOf(key, hashOf(key))].entry;
    }

    // The length of the longest key: no longer text can be found.
    std::size_t longestKey() const { return longestKey_; }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Gives the memory back too: a list drawn from runs that are released with it keeps nothing
    // in them.
    void clear()
    {
        decltype(blocks_)(blocks_.get_allocator()).swap(blocks_);
        size_ = 0;
        decltype(slots_)(slots_.get_allocator()).swap(slots_);
        order_.clear();
        longestKey_ = 0;
        orderDirty_ = false;
    }

    // Entries in key order, for positional access and iteration.
    const std::vector<T*>& ordered() const
    {
        if (orderDirty_) {
            order_.clear();
            order_.reserve(size_);
            for (const Slot& slot : slots_)
                if (slot.entry)
                    order_.push_back(slot.entry);
            std::sort(order_.begin(), order_.end(),
                      [](const T* a, const T* b) { return compareNoCase(a->listKey(), b->listKey()) < 0; });
            orderDirty_ = false;
        }
        return order_;
    }
    T* operator[](std::size_t i) const { return ordered()[i]; }
    auto begin() const { return ordered().begin(); }
    auto end() const { return ordered().end(); }

private:
    // An open-addressed table of the entries by folded key: the country file brings tens of
    // thousands of keys, and scoring looks several prefixes up per contact, so neither loading
    // nor a lookup allocates or walks a tree.
    struct Slot {
        std::uint64_t hash = 0;
        T* entry = nullptr;
    };

    static std::string_view untilNul(std::string_view text) { return text.substr(0, text.find('\0')); }
    // std::tolower of every byte, taken once: the country file alone folds hundreds of thousands.
    static unsigned char folded(char c)
    {
        static const std::array<unsigned char, 256> table = [] {
            std::array<unsigned char, 256> lower{};
            for (std::size_t i = 0; i < lower.size(); ++i)
                lower[i] = static_cast<unsigned char>(std::tolower(static_cast<int>(i)));
            return lower;
        }();
        return table[static_cast<unsigned char>(c)];
    }

    static std::uint64_t hashOf(std::string_view key)
    {
        std::uint64_t hash = 14695981039346656037ull; // FNV-1a
        for (char c : key)
            hash = (hash ^ folded(c)) * 1099511628211ull;
        return hash;
    }

    static bool sameKey(std::string_view a, std::string_view b)
    {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return folded(x) == folded(y); });
    }

    std::size_t home(std::uint64_t hash) const
    {
        // Fibonacci hashing spreads FNV's weak low bits over the table.
        return static_cast<std::size_t>((hash * 11400714819323198485ull) >> shift_);
    }

    // The index of the slot holding the key, or of the empty slot where it would go.
    std::size_t slotOf(std::string_view key, std::uint64_t hash) const
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = home(hash);; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (!slot.entry || (slot.hash == hash && sameKey(untilNul(slot.entry->listKey()), key)))
                return i;
        }
    }

    void place(Slot slot)
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = home(slot.hash);
        while (slots_[i].entry)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }

    // Each block is filled to the capacity it was given and never reallocated.
    T* store(T&& entry)
    {
        if (blocks_.empty() || blocks_.back().size() == blocks_.back().capacity()) {
            blocks_.emplace_back();
            blocks_.back().reserve(std::max<std::size_t>(64, size_));
        }
        return &blocks_.back().emplace_back(std::move(entry));
    }

    // A table of the given power of two in size.
    void rehash(std::size_t slots)
    {
        std::pmr::vector<Slot> old(slots, Slot{}, slots_.get_allocator());
        old.swap(slots_);
        shift_ = 64 - static_cast<unsigned>(std::countr_zero(slots));
        for (const Slot& slot : old)
            if (slot.entry)
                place(slot);
    }

    std::pmr::vector<std::pmr::vector<T>> blocks_; // the entries in order of insertion
    std::size_t size_ = 0;
    std::pmr::vector<Slot> slots_; // a power of two in size, at most half full
    unsigned shift_ = 64;
    std::size_t longestKey_ = 0;
    mutable std::vector<T*> order_;
    mutable bool orderDirty_ = false;
};
