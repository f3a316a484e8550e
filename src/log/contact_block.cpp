// The contact block: 19 fields, each cut to the width its reader keeps.

#include "base/leading_number.h"
#include "base/messages.h"
#include "base/text.h"
#include "log/block_codec.h"
#include "log/contacts.h"
#include "log/contest.h"
#include "log/copy_target.h"
#include "log/scoring.h"

namespace {

// Widths the reader keeps, field by field.
enum Width {
    wBlock = 5,
    wKey = 20,
    wFlags = 5,
    wOp = 10,
    wDate = 8,
    wTime = 5,
    wCall = 15,
    wRst = 3,
    wSerial = 4,
    wLoc = 8,
    wQth = 27,
    wComments = 27,
    wSpare = 8,
    wMode = 3,
    wScore = 5,
    wManualCountry = 4,
};

} // namespace

std::string fullFileText()
{
    return "Contest file is full: a contest file holds at most " + std::to_string(maxContactBlock) + " contacts";
}

bool refuseFullFile()
{
    showMessage(fullFileText());
    return false;
}

bool log_contact::save(QZVParams* target)
{
    if (blockNo == -1 || !owner)
        return false;
    contest& log = *owner;
    BlockBuffer& block = log.block;
    block.cursor = 0;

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

    bool comment = isComment();
    auto put = [comment, &block](const std::string& text, int width) { block.putField(comment ? "" : text, width); };
    block.putNumber(number);
    block.putUnsigned(key);
    block.putNumber(flags);
    block.putField(op1, wOp);
    block.putField(op2, wOp);
    block.putField(when.dateText(true), wDate);
    block.putField(when.timeText(true), wTime);
    put(callText, wCall);
    put(rstSent, wRst);
    put(serialSent, wSerial);
    put(rstRcvd, wRst);
    put(serialRcvd, wSerial);
    put(locValue.loc, wLoc);
    put(qth, wQth);
    block.putField(comments, wComments);
    block.putField("0");
    block.putField(mode, wMode);
    block.putNumber(score);
    block.putField(manualCountry, wManualCountry);
    block.end();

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

    // A run of bulk saves writes the header once, at its end.
    if (!log.bulkSavesRunning() && !log.writeHeader())
        return false;
    callParts.valRes = CS_NOT_PARSED;
    locValue.valRes = -1;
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
    block.cursor = 0;

    std::string text;
    block.getField(text, wBlock);
    if (leadingNumber(text) != blockNo)
        return false;
    block.getField(text, wKey);
    key = leadingNumberLow32(text);
    block.getField(text, wFlags);
    flags = static_cast<std::uint16_t>(leadingNumber(text));
    block.getField(op1, wOp);
    block.getField(op2, wOp);
    block.getField(text, wDate);
    when.setDate(text, true);
    block.getField(text, wTime);
    when.setTime(text, true);
    block.getField(text, wCall);
    upperCase(text);
    setCall(text);
    block.getField(rstSent, wRst);
    block.getField(serialSent, wSerial);
    block.getField(rstRcvd, wRst);
    block.getField(serialRcvd, wSerial);
    block.getField(locValue.loc, wLoc);
    locValue.valRes = -1;
    block.getField(qth, wQth);
    block.getField(comments, wComments);
    block.getField(text, wSpare);
    block.getField(mode, wMode);
    block.getField(text, wScore);
    score = static_cast<int>(leadingNumber(text));
    block.getField(manualCountry, wManualCountry);
    bearing = -1;
    return true;
}

log_contact* contest::appendContact(std::unique_ptr<log_contact>& entry)
{
    if (isFull()) {
        refuseFullFile();
        return nullptr;
    }
    entry->owner = this;
    entry->blockNo = nextBlock++;
    entry->key = keyOfBlock(entry->blockNo);
    log_contact* added = entry.get();
    if (contacts.insert(added)) {
        if (added->save()) {
            entry.release();
            return added;
        }
        // A contact the file does not hold must not stay among the contacts, nor keep its block.
        if (added->blockNo == nextBlock - 1)
            --nextBlock;
        contacts.remove(added);
    }
    entry->blockNo = 0;
    entry->key = 0;
    return nullptr;
}
