/*
 * Builds contacts with their defaults and copies one into another. Both kinds of assignment go
 * through a shared helper, which picks fresh defaults or the source's values and then parses the
 * source's call again. The target's key, block number and owner survive this, so an entry keeps
 * its place in its contest; assigning into the blank entry inserts a new contact instead.
 */
#include "log/contacts.h"

#include "base/number_text.h"
#include "log/contest.h"

// A contest's open holds every contact in memory: on 64-bit platforms a contact stays within
// 200 bytes, its fields at their block widths.
static_assert(sizeof(void*) != 8 || sizeof(log_contact) <= 200);

void ProtoContact::copyBase(const ProtoContact& from)
{
    callText = from.callText;
    locValue = from.locValue;
    qth = from.qth;
}

contest_contact::contest_contact(bool blank, bool now) : when(now)
{
    if (blank)
        return;
    rstSent = "5  ";
    rstRcvd = "5  ";
    serialRcvd = "    ";
    serialSent = "000";
}

contest_contact::contest_contact(contest& log, bool blank, bool now) : contest_contact(blank, now)
{
    owner = &log;
    op1 = log.operator1;
    op2 = log.operator2;
    mode = log.mode;
    if (blank)
        return;
    // With 41 as the contest's highest sent serial this gives "042"; a blank entry has already
    // returned without one.
    serialSent = zeroPaddedNumber(log.maxSerialSent + 1, 3);
}

void contest_contact::copyFrom(const contest_contact& from)
{
    copyBase(from);
    callParts = from.callParts;
    when = from.when;
    op1 = from.op1;
    op2 = from.op2;
    mode = from.mode;
    rstSent = from.rstSent;
    serialSent = from.serialSent;
    rstRcvd = from.rstRcvd;
    serialRcvd = from.serialRcvd;
    valid = from.valid;
    newDistrict = from.newDistrict;
    newCountry = from.newCountry;
    newSquare = from.newSquare;
    district = from.district;
    country = from.country;
    multCount = from.multCount;
    manualCountry = from.manualCountry;
    comments = from.comments;
    flags = from.flags;
    score = from.score;
    bearing = from.bearing;
}

namespace {

// Takes a fresh contact's values (a blank source) or the source's, as copy says, then parses
// the source's call afresh.
template <typename Copy>
void assignFrom(contest_contact& to, const contest_contact& from, Copy copy)
{
    // The temporary brings the owner's operators, mode and next serial, or the plain defaults when
    // there is no owner.
    if (from.isBlank())
        to.copyFrom(to.owner ? contest_contact(*to.owner) : contest_contact());
    else
        copy();
    std::string call;
    callsign parts(from.callText, call);
    parts.parse(call);
    to.callParts = parts;
}

} // namespace

void contest_contact::assignCall(const contest_contact& from)
{
    assignFrom(*this, from, [&] { copyBase(from); });
}

bool contest_contact::assign(const contest_contact& from)
{
    assignFrom(*this, from, [&] { copyFrom(from); });
    return true;
}

namespace {

// The blank entry's identity: the largest key and no block.
void markBlank(log_contact& entry, bool blank)
{
    // isBlank tests the key and save refuses block -1, so both are set together.
    if (blank) {
        entry.key = blankKey;
        entry.blockNo = -1;
    }
}

} // namespace

log_contact::log_contact(bool blank, bool now) : contest_contact(blank, now)
{
    markBlank(*this, blank);
}

log_contact::log_contact(contest& log, bool blank, bool now) : contest_contact(log, blank, now)
{
    markBlank(*this, blank);
}

bool log_contact::assign(const contest_contact& from)
{
    if (isBlank()) {
        if (!owner)
            return false;
        // Its key is 0, so the nested assign takes the ordinary path below; once inserted, the
        // contest's destructor deletes it, as inStore stays false.
        auto* added = new log_contact(*owner, false, false);
        added->assign(from);
        if (!owner->contacts.insert(added)) {
            delete added;
            return false;
        }
        return true;
    }
    contest_contact::assign(from);
    // Matters for a blank source, where the fresh defaults have just replaced this field.
    manualCountry = from.manualCountry;
    return true;
}
