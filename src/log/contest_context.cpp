/*
 * Default answers for a context without slots: both let an open proceed.
 */
#include "log/contest_context.h"

bool ContestContext::takeSlot(ProtoContest&, int)
{
    return true;
}

bool ContestContext::holdsFileElsewhere(const ProtoContest&, const std::string&) const
{
    return false;
}
