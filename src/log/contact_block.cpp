// The contact block: 19 fields, each cut to the width its reader keeps.

#include "log/contact_block.h"

#include "base/leading_number.h"
#include "base/messages.h"
#include "base/text.h"
#include "log/block_codec.h"
#include "log/contact_widths.h"
#include "log/contacts.h"
#include "log/contest.h"
#include "log/copy_target.h"
#include "log/scoring.h"

#include <algorithm>

using namespace contact_width;

std::string fullFileText()
{
    return "Contest file is full: a contest file holds at most " + std::to_string(maxContactBlock) + " contacts";
}

bool refuseFullFile()
{
    showMessage(fullFileText());
    return false;
}

namespace {

// The value of a field of one to eighteen digits and nothing else, as the program writes every
// number of a block but a negative score: exact, with no sign, blank or overflow to weigh. False
// for any other field, which the general readers take.
bool plainDigits(std::string_view text, long& value)
{
    if (text.empty() || text.size() > 18)
        return false;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

long numberField(std::string_view text)
{
    long value = 0;
    return plainDigits(text, value) ? value : leadingNumber(text);
}

std::uint32_t keyField(std::string_view text)
{
    long value = 0;
    return plainDigits(text, value) ? static_cast<std::uint32_t>(value) : leadingNumberLow32(text);
}

} // namespace

// The call is upper-cased, and nothing of the last scoring kept.
bool decodeContactBlock(log_contact& contact, BlockBuffer& block)
{
    block.cursor = 0;
    if (numberField(block.field(wBlock)) != contact.blockNo)
        return false;
    contact.key = keyField(block.field(wKey));
    contact.flags = static_cast<std::uint16_t>(numberField(block.field(wFlags)));
    contact.op1 = block.field(wOp);
    contact.op2 = block.field(wOp);
    contact.when.setDate(block.field(wDate), true);
    contact.when.setTime(block.field(wTime), true);
    // Upper-cased where it is kept: the cut to the field's width does not depend on case.
    contact.setCall(block.field(wCall));
    for (char& c : contact.callText)
        c = upperAscii(c);
    contact.rstSent = block.field(wRst);
    contact.serialSent = block.field(wSerial);
    contact.rstRcvd = block.field(wRst);
    contact.serialRcvd = block.field(wSerial);
    contact.locValue.loc = block.field(wLoc);
    contact.locValue.valRes = -1;
    contact.qth = block.field(wQth);
    contact.comments = block.field(wComments);
    block.field(wSpare);
    contact.mode = block.field(wMode);
    contact.score = static_cast<int>(numberField(block.field(wScore)));
    contact.manualCountry = block.field(wManualCountry);
    contact.bearing = -1;
    return true;
}

namespace {

// The texts a contact was saved with, as the block keeps them (views into the block): what a
// reading of the block gives, with no field looked for again.
struct StoredTexts {
    std::string_view op1, op2, date, time, call, rstSent, serialSent, rstRcvd, serialRcvd, locator, qth, comments, mode,
        manualCountry;
};

// The whole room of a contact's text, its NUL and what follows included: putField stops at the
// NUL itself, so the text's length is not looked for first.
template <std::size_t Capacity>
std::string_view room(const FixedText<Capacity>& text)
{
    return {text.data(), Capacity};
}

// Makes contact what decodeBlock would read from the block it was just saved to; the numbers
// (key, flags, score) are stored exactly and so stay as they are.
void takeStored(log_contact& contact, const StoredTexts& stored)
{
    contact.op1 = stored.op1;
    contact.op2 = stored.op2;
    contact.when.setDate(stored.date, true);
    contact.when.setTime(stored.time, true);
    contact.setCall(upperCase(stored.call));
    contact.rstSent = stored.rstSent;
    contact.serialSent = stored.serialSent;
    contact.rstRcvd = stored.rstRcvd;
    contact.serialRcvd = stored.serialRcvd;
    contact.locValue.loc = stored.locator;
    contact.locValue.valRes = -1;
    contact.qth = stored.qth;
    contact.comments = stored.comments;
    contact.mode = stored.mode;
    contact.manualCountry = stored.manualCountry;
    contact.bearing = -1;
}

// Puts the contact's block into block as block number; the texts as the block keeps them.
StoredTexts putContactFields(BlockBuffer& block, const log_contact& contact, int number)
{
    StoredTexts stored;
    const bool comment = contact.isComment();
    auto put = [comment, &block](std::string_view text, int width) {
        return block.putField(comment ? std::string_view() : text, width);
    };
    block.cursor = 0;
    block.putNumber(number);
    block.putUnsigned(contact.key);
    block.putNumber(contact.flags);
    stored.op1 = block.putField(room(contact.op1), wOp);
    stored.op2 = block.putField(room(contact.op2), wOp);
    stored.date = block.putField(contact.when.dateText(true), wDate);
    stored.time = block.putField(contact.when.timeText(true), wTime);
    stored.call = put(room(contact.callText), wCall);
    stored.rstSent = put(room(contact.rstSent), wRst);
    stored.serialSent = put(room(contact.serialSent), wSerial);
    stored.rstRcvd = put(room(contact.rstRcvd), wRst);
    stored.serialRcvd = put(room(contact.serialRcvd), wSerial);
    stored.locator = put(room(contact.locValue.loc), wLoc);
    stored.qth = put(room(contact.qth), wQth);
    stored.comments = block.putField(room(contact.comments), wComments);
    block.putField("0");
    stored.mode = block.putField(room(contact.mode), wMode);
    block.putNumber(contact.score);
    stored.manualCountry = block.putField(room(contact.manualCountry), wManualCountry);
    block.end();
    return stored;
}

} // namespace

bool storedScore(BlockBuffer& block, int blockNo, std::int32_t& score)
{
    block.cursor = 0;
    if (numberField(block.field(wBlock)) != blockNo)
        return false;
    // The sixteen fields between are passed over: each is read to its end whatever its width.
    for (int field = 0; field < 16; ++field)
        block.field(0);
    score = static_cast<std::int32_t>(numberField(block.field(wScore)));
    return true;
}

void encodeContactBlock(BlockBuffer& block, const log_contact& contact, int number)
{
    putContactFields(block, contact, number);
}

bool log_contact::save(QZVParams* target)
{
    if (blockNo == -1 || !owner)
        return false;
    contest& log = *owner;
    BlockBuffer& block = log.block;

    int handle;
    int number;
    bool tookBlock = false;
    if (!target || target->useOwnFile) {
        handle = log.fileHandle;
        if (blockNo == 0) {
            if (log.nextBlock > maxContactBlock)
                return refuseFullFile();
            blockNo = log.nextBlock++;
            tookBlock = true;
        }
        if (blockNo > maxContactBlock)
            return refuseFullFile();
        if (key == 0)
            key = keyOfBlock(blockNo);
        number = blockNo;
    } else {
        if (target->nextBlock > maxContactBlock)
            return refuseFullFile();
        number = target->nextBlock++;
        key = keyOfBlock(number);
        handle = target->handle;
    }

    // The texts as the block keeps them, to become the contact's own once the block is written.
    const StoredTexts stored = putContactFields(block, *this, number);

    // A contact that did not reach the file is not announced by the header, and gives its block back.
    if (log.writeBlock(handle, number) != blockSize) {
        if (tookBlock) {
            blockNo = 0;
            --log.nextBlock;
        }
        return false;
    }
    if (target)
        return true;

    // An imported contest is kept open rather than read again: the contact becomes what its
    // block reads as. A run of bulk saves writes the header once, at its end, and leaves the
    // scoring to the pass that follows it; until then the contact is only checked and filed,
    // so that a later record can ask whether an earlier one has its base call.
    takeStored(*this, stored);
    if (log.bulkSavesRunning()) {
        if (screenContact(log, *this) == SCORE_VALID && log.dups)
            log.dups->insert(*this);
        return true;
    }
    if (!log.writeHeader())
        return false;
    locValue.validate();
    scoreContact(log, *this, true);
    return true;
}

bool log_contact::load()
{
    if (!owner)
        return false;
    BlockBuffer& block = owner->block;
    block.begin();
    owner->readBlock(blockNo);
    return decodeContactBlock(*this, block);
}

void contest::reserveAppends(int count)
{
    const int left = std::max(0, maxContactBlock + 1 - nextBlock);
    const auto room = static_cast<std::size_t>(std::min(std::max(count, 0), left));
    readOnes_.reserve(readOnes_.size() + room);
    contacts.reserve(contacts.size() + room);
}

log_contact* contest::appendContact(const log_contact& entry)
{
    if (isFull()) {
        refuseFullFile();
        return nullptr;
    }
    // Kept beside the contacts read at open: no allocation of its own for each record.
    log_contact& added = readOnes_.emplace(entry);
    added.inStore = true;
    added.owner = this;
    added.blockNo = nextBlock++;
    added.key = keyOfBlock(added.blockNo);
    if (contacts.insert(&added)) {
        if (added.save())
            return &added;
        // A contact the file does not hold must not stay among the contacts, nor keep its block.
        if (added.blockNo == nextBlock - 1)
            --nextBlock;
        contacts.remove(&added);
    }
    readOnes_.dropLast();
    return nullptr;
}
