#pragma once
// An owning list of reference entries, kept sorted and unique by each entry's text key
// compared without regard to case. The first entry inserted with a key wins; later ones
// are destroyed.

#include "base/cutils.h"

#include <cstddef>
#include <memory>
#include <set>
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
        auto [where, inserted] = entries_.insert(std::move(entry));
        if (!inserted)
            return nullptr;
        orderDirty_ = true;
        return where->get();
    }

    // The entry whose key equals the text, ignoring case; null when there is none.
    T* find(std::string_view key) const
    {
        auto where = entries_.find(key);
        return where == entries_.end() ? nullptr : where->get();
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear()
    {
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

    std::set<std::unique_ptr<T>, KeyLess> entries_;
    mutable std::vector<T*> order_;
    mutable bool orderDirty_ = false;
};
