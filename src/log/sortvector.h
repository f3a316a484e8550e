#pragma once
// A vector of pointers kept sorted by the element's `key`, compared as unsigned 32-bit numbers.
// No two elements share a key: an insert whose key is present is refused. It never owns what
// it points at; whoever fills it deletes the elements.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

template <typename T>
class sortvector {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    // Puts item at its place by key; false (and nothing changes) when the key is already present.
    bool insert(T item)
    {
        // Logs are read and filled in key order: appending needs no search.
        if (items_.empty() || keyOf(items_.back()) < keyOf(item)) {
            items_.push_back(item);
            return true;
        }
        // A contest's new contacts go just before its blank entry, which keeps the largest key.
        const std::size_t last = items_.size() - 1;
        if (keyOf(item) < keyOf(items_[last]) && (last == 0 || keyOf(items_[last - 1]) < keyOf(item))) {
            items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(last), item);
            return true;
        }
        auto at = lowerBound(keyOf(item));
        if (at != items_.end() && keyOf(*at) == keyOf(item))
            return false;
        items_.insert(at, item);
        return true;
    }

    // Index of the element with this key, or -1.
    int indexOf(std::uint32_t key) const
    {
        auto at = lowerBound(key);
        if (at == items_.end() || keyOf(*at) != key)
            return -1;
        return static_cast<int>(at - items_.begin());
    }
    // The element with this key, or nullptr.
    T find(std::uint32_t key) const
    {
        int i = indexOf(key);
        return i < 0 ? nullptr : items_[static_cast<std::size_t>(i)];
    }
    bool contains(std::uint32_t key) const { return indexOf(key) >= 0; }

    // Takes the element out (without deleting it); false when it is not held.
    bool remove(T item)
    {
        auto at = std::find(items_.begin(), items_.end(), item);
        if (at == items_.end())
            return false;
        items_.erase(at);
        return true;
    }
    void clear() { items_.clear(); }
    void reserve(std::size_t n) { items_.reserve(n); }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T operator[](std::size_t i) const { return items_[i]; }
    // The element at i, or nullptr when i is out of range.
    T at(long i) const
    {
        return i < 0 || static_cast<std::size_t>(i) >= items_.size() ? nullptr : items_[static_cast<std::size_t>(i)];
    }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

private:
    static std::uint32_t keyOf(const T& item) { return static_cast<std::uint32_t>(item->key); }
    typename std::vector<T>::const_iterator lowerBound(std::uint32_t key) const
    {
        return std::lower_bound(items_.begin(), items_.end(), key,
                                [](const T& item, std::uint32_t k) { return keyOf(item) < k; });
    }
    typename std::vector<T>::iterator lowerBound(std::uint32_t key)
    {
        return std::lower_bound(items_.begin(), items_.end(), key,
                                [](const T& item, std::uint32_t k) { return keyOf(item) < k; });
    }

    std::vector<T> items_;
};
