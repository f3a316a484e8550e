#pragma once
// An owning list of reference entries, unique by each entry's text key compared without regard
// to case (as compareNoCase sees texts: up to a NUL). The first entry inserted with a key wins;
// later ones are destroyed.

#include "base/text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

template <class T>
class mult_list {
public:
    mult_list() = default;
    virtual ~mult_list() = default;
    mult_list(const mult_list&) = delete;
    mult_list& operator=(const mult_list&) = delete;

    // Takes ownership. Returns the stored entry, or null when the key is already present (the
    // new entry is then destroyed).
    T* insert(std::unique_ptr<T> entry)
    {
        const std::string_view key = untilNul(entry->listKey());
        const std::uint64_t hash = hashOf(key);
        if (slotOf(key, hash).entry)
            return nullptr;
        if (2 * (entries_.size() + 1) > slots_.size())
            grow();
        T* stored = entry.get();
        entries_.push_back(std::move(entry));
        place({hash, stored});
        longestKey_ = std::max(longestKey_, key.size());
        orderDirty_ = true;
        return stored;
    }

    // The entry whose key equals the text, ignoring case; null when there is none.
    T* find(std::string_view key) const
    {
        if (slots_.empty())
            return nullptr;
        key = untilNul(key);
        return slotOf(key, hashOf(key)).entry;
    }

    // The length of the longest key: no longer text can be found.
    std::size_t longestKey() const { return longestKey_; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear()
    {
        entries_.clear();
        slots_.clear();
        order_.clear();
        longestKey_ = 0;
        orderDirty_ = false;
    }

    // Entries in key order, for positional access and iteration.
    const std::vector<T*>& ordered() const
    {
        if (orderDirty_) {
            order_.clear();
            order_.reserve(entries_.size());
            for (const auto& entry : entries_)
                order_.push_back(entry.get());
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

    // The slot holding the key, or the empty slot where it would go.
    const Slot& slotOf(std::string_view key, std::uint64_t hash) const
    {
        static const Slot none;
        if (slots_.empty())
            return none;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = home(hash);; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (!slot.entry || (slot.hash == hash && sameKey(untilNul(slot.entry->listKey()), key)))
                return slot;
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

    void grow()
    {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : 2 * old.size(), Slot{});
        shift_ = 64;
        for (std::size_t size = slots_.size(); size > 1; size /= 2)
            --shift_;
        for (const Slot& slot : old)
            if (slot.entry)
                place(slot);
    }

    std::vector<std::unique_ptr<T>> entries_; // in order of insertion
    std::vector<Slot> slots_;                 // a power of two in size, at most half full
    unsigned shift_ = 64;
    std::size_t longestKey_ = 0;
    mutable std::vector<T*> order_;
    mutable bool orderDirty_ = false;
};
