/*
 * Each link appends itself to its owner's list when constructed and takes itself out when
 * destroyed, so first and last stay right at every step. The list deletes what it still holds, so
 * its links must come from new.
 */
#include "config/chain.h"

#include "base/text.h"

WMchain_base::~WMchain_base()
{
    clear();
}

WMchain* WMchain_base::forEach(const std::function<bool(WMchain&)>& fn) const
{
    for (WMchain* link = first; link;) {
        WMchain* following = link->next; // fn may destroy the link it is given
        if (!fn(*link))
            return link;
        link = following;
    }
    return nullptr;
}

void WMchain_base::clear()
{
    // Ends because each delete moves last back to the link before.
    while (last)
        delete last; // the link's destructor unlinks it
}

WMchain::WMchain(WMchain_base* owner_) : owner(owner_)
{
    if (!owner)
        return;
    prev = owner->last;
    if (prev)
        prev->next = this;
    else
        owner->first = this;
    owner->last = this;
}

WMchain::~WMchain()
{
    unlink();
}

// With no neighbour on a side, the list's own end pointer moves instead. Clearing owner makes a
// second call harmless.
void WMchain::unlink()
{
    if (!owner)
        return;
    if (prev)
        prev->next = next;
    else
        owner->first = next;
    if (next)
        next->prev = prev;
    else
        owner->last = prev;
    owner = nullptr;
    next = prev = nullptr;
}

NameChain::NameChain(WMchain_base* owner_, std::optional<std::string_view> name_)
    : WMchain(owner_), name(name_ ? std::string(*name_) : std::string())
{
}

NameChain* NameChain_base::find(std::optional<std::string_view> name) const
{
    if (!name)
        return nullptr;
    // The test is false on a match, which stops forEach at that link.
    WMchain* found =
        forEach([&](WMchain& link) { return compareNoCase(static_cast<NameChain&>(link).name, *name) != 0; });
    return static_cast<NameChain*>(found);
}
