#pragma once
// How the exports walk a contest's contacts.

#include "log/contest.h"

// Asks for the contact a few entries after index i to be fetched into the caches: the exports
// read most fields of every contact, and a large contest does not fit the caches.
inline void prefetchContact(contest& log, int i)
{
    constexpr int lookAhead = 4;
    constexpr std::size_t cacheLine = 64;
    if (const log_contact* ahead = log.contactAt(i + lookAhead))
        for (std::size_t offset = 0; offset < sizeof(log_contact); offset += cacheLine)
            __builtin_prefetch(reinterpret_cast<const char*>(ahead) + offset);
}

// Calls visit for each stored contact in contest order, up to the blank entry.
template <class Visit>
void forEachStoredContact(contest& log, Visit visit)
{
    for (int i = 0; i < log.contactTotal(); ++i) {
        prefetchContact(log, i);
        const log_contact& c = *log.contactAt(i);
        if (c.blockNo == -1)
            break;
        visit(c);
    }
}

// Calls visit for each contact a listing shows: in contest order up to the blank entry,
// deleted contacts left out.
template <class Visit>
void forEachListedContact(contest& log, Visit visit)
{
    forEachStoredContact(log, [&visit](const log_contact& c) {
        if (!(c.flags & cfDeleted))
            visit(c);
    });
}
