#pragma once
// Intrusive doubly linked lists: a list head owns its links, and a link knows the list that
// holds it, so destroying a link anywhere keeps the list whole.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class WMchain;

class WMchain_base {
public:
    WMchain_base() = default;
    virtual ~WMchain_base();
    WMchain_base(const WMchain_base&) = delete;
    WMchain_base& operator=(const WMchain_base&) = delete;

    // Calls fn with each link from the first on; returns the first link for which fn
    // returned false, or null when it ran to the end.
    virtual WMchain* forEach(const std::function<bool(WMchain&)>& fn) const;

    // Destroys every link, the last one first.
    void clear();
    bool empty() const { return first == nullptr; }

    WMchain* first = nullptr;
    WMchain* last = nullptr;
};

class WMchain {
public:
    // A link made with an owner is appended at the end of the owner's list.
    explicit WMchain(WMchain_base* owner = nullptr);
    virtual ~WMchain();
    WMchain(const WMchain&) = delete;
    WMchain& operator=(const WMchain&) = delete;

    WMchain* next = nullptr;
    WMchain* prev = nullptr;
    WMchain_base* owner = nullptr;

private:
    void unlink();
};

class NameChain : public WMchain {
public:
    // An absent name is kept as the empty text.
    NameChain(WMchain_base* owner, std::optional<std::string_view> name);

    std::string name;
};

class NameChain_base : public WMchain_base {
public:
    // First link whose name matches without regard to case; null for no name or no match.
    NameChain* find(std::optional<std::string_view> name) const;
};
