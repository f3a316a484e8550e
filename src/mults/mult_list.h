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
        : blocks_(memory), slots_(memory), lengths_(memory), singles_(memory)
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
        // Before make(): key may view the entry that make() moves into the list.
        noteLength(key);
        const unsigned char single = key.size() == 1 ? folded(key[0]) : 0;
        slot = {hash, store(make())};
        if (key.size() == 1) {
            if (singles_.empty())
                singles_.assign(256, nullptr);
            singles_[single] = slot.entry;
        }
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
        key = untilNul(key);
        if (!mayHold(key))
            return nullptr;
        return findHashed(key);
    }

    // The entry of the longest key that the text (up to a NUL) starts with, ignoring case; null
    // when no key is a start of it. Only the lengths that keys of the text's first two characters
    // have are looked up, their hashes taken in one pass, and a key of one character is found
    // by its character.
    T* findLongestStart(std::string_view text) const
    {
        text = untilNul(text);
        const std::size_t longest = std::min(text.size(), longestKey_);
        if (longest == 0)
            return nullptr;
        if (longest >= 2) {
            const std::uint32_t pairLengths = lengths_[pairOf(text)];
            // Lengths from the last bit's up, each looked up with its own hash.
            if (pairLengths & lengthBit(hashedStarts))
                for (std::size_t length = longest; length >= hashedStarts; --length)
                    if (T* entry = findHashed(text.substr(0, length)))
                        return entry;
            // The others by their bits, longest first: 2 up to the text's length.
            const std::size_t shortLongest = std::min(longest, hashedStarts - 1);
            std::uint32_t candidates = pairLengths & (lengthBit(shortLongest + 1) - 1) & ~lengthBit(1);
            if (candidates) {
                std::array<std::uint64_t, hashedStarts> hashes; // of the starts, by length - 1
                const std::size_t hashedUpTo = static_cast<std::size_t>(std::bit_width(candidates));
                std::uint64_t hash = fnvBasis;
                for (std::size_t length = 1; length <= hashedUpTo; ++length)
                    hashes[length - 1] = hash = fnvStep(hash, text[length - 1]);
                for (; candidates; candidates &= ~(std::uint32_t{1} << (std::bit_width(candidates) - 1))) {
                    const auto length = static_cast<std::size_t>(std::bit_width(candidates));
                    const std::string_view start = text.substr(0, length);
                    if (T* entry = slots_[slotOf(start, hashes[length - 1])].entry)
                        return entry;
                }
            }
        }
        return singles_.empty() ? nullptr : singles_[folded(text[0])];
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
        decltype(lengths_)(lengths_.get_allocator()).swap(lengths_);
        decltype(singles_)(singles_.get_allocator()).swap(singles_);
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

    // A loop rather than a search: keys and the texts looked up are a few characters long.
    static std::string_view untilNul(std::string_view text)
    {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\0')
                return text.substr(0, i);
        return text;
    }
    T* findHashed(std::string_view key) const { return slots_[slotOf(key, hashOf(key))].entry; }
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

    // FNV-1a over the folded bytes, one step per byte, so that the hashes of a text's starts come
    // out of one pass.
    static constexpr std::uint64_t fnvBasis = 14695981039346656037ull;
    static std::uint64_t fnvStep(std::uint64_t hash, char c) { return (hash ^ folded(c)) * 1099511628211ull; }
    static std::uint64_t hashOf(std::string_view key)
    {
        std::uint64_t hash = fnvBasis;
        for (char c : key)
            hash = fnvStep(hash, c);
        return hash;
    }

    // The lengths of the keys, by their first two characters: a bit per length, the last bit for
    // every length from 32 up. Characters of calls and prefixes have a class each, any other
    // shares one, and a key of one character has a class of its own for the missing second;
    // a key that shares another's class and length costs a look-up, never a wrong answer.
    static constexpr std::size_t hashedStarts = 32;
    static constexpr std::size_t classes = 39;
    static std::size_t classOf(char c)
    {
        const unsigned char f = folded(c);
        if (f >= 'a' && f <= 'z')
            return 1 + (f - 'a');
        if (f >= '0' && f <= '9')
            return 27 + (f - '0');
        return f == '/' ? 37 : 0;
    }
    static std::size_t pairOf(std::string_view key)
    {
        return classOf(key[0]) * classes + (key.size() > 1 ? classOf(key[1]) : classes - 1);
    }
    static std::uint32_t lengthBit(std::size_t length)
    {
        return std::uint32_t{1} << (std::min(length, hashedStarts) - 1);
    }
    void noteLength(std::string_view key)
    {
        if (key.empty())
            return;
        if (lengths_.empty())
            lengths_.assign(classes * classes, 0);
        lengths_[pairOf(key)] |= lengthBit(key.size());
    }
    // False when no key has the length and first characters of key; the empty key is looked up.
    bool mayHold(std::string_view key) const
    {
        if (slots_.empty())
            return false;
        return key.empty() || (!lengths_.empty() && (lengths_[pairOf(key)] & lengthBit(key.size())));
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
    std::pmr::vector<std::uint32_t> lengths_; // classes * classes once a key is in
    std::pmr::vector<T*> singles_;            // by folded character, once a key of one is in
    mutable std::vector<T*> order_;
    mutable bool orderDirty_ = false;
};
