#pragma once
// An owning list of reference entries, kept sorted and unique by each entry's text key
// compared without regard to case. The first entry inserted with a key wins; later ones
// are destroyed.

#include "base/text.h"

#include <cctype>
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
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
        auto [where, inserted] = entries_.insert(std::move(entry));
        if (!inserted)
            return nullptr;
        orderDirty_ = true;
        T* stored = where->get();
        byFoldedKey_.emplace(folded(stored->listKey()), stored);
        return stored;
    }

    // The entry whose key equals the text, ignoring case; null when there is none.
    T* find(std::string_view key) const
    {
        auto where = byFoldedKey_.find(folded(key));
        return where == byFoldedKey_.end() ? nullptr : where->second;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear()
    {
        byFoldedKey_.clear();
        entries_.clear();
        order_.clear();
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
            orderDirty_ = false;
        }
        return order_;
    }
    T* operator[](std::size_t i) const { return ordered()[i]; }
    auto begin() const { return ordered().begin(); }
    auto end() const { return ordered().end(); }

private:
    // A tree keeps loading O(n log n): the country file alone brings tens of thousands of keys.
    struct KeyLess {
        using is_transparent = void;
        static std::string_view keyOf(const std::unique_ptr<T>& entry) { return entry->listKey(); }
        static std::string_view keyOf(std::string_view key) { return key; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const
        {
            return compareNoCase(keyOf(a), keyOf(b)) < 0;
        }
    };

    // Lower-cased up to a NUL, as compareNoCase sees a text.
    static std::string folded(std::string_view key)
    {
        std::string text(key.substr(0, key.find('\0')));
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    std::set<std::unique_ptr<T>, KeyLess> entries_;
    // Scoring looks prefixes up several times per contact: a hash answers without walking the tree.
    std::unordered_map<std::string, T*> byFoldedKey_;
    mutable std::vector<T*> order_;
    mutable bool orderDirty_ = false;
};
