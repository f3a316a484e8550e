// The contact block: 19 fields, each cut to the width its reader keeps.

#include "log/contacts.h"

#include "base/cutils.h"
#include "base/messages.h"
#include "log/block_codec.h"
#include "log/contest.h"
#include "log/scoring.h"

namespace {

// Widths the reader keeps, field by field.
enum Width {
    wBlock = 5, wKey = 20, wFlags = 5, wOp = 10, wDate = 8, wTime = 5, wCall = 15, wRst = 3,
    wSerial = 4, wLoc = 8, wQth = 27, wComments = 27, wSpare = 8, wMode = 3, wScore = 5,
    wManualCountry = 4,
};

bool refuseFullFile()
{
    showMessage("Contest file is full: a contest file holds at most 65535 contacts");
    return false;
}

} // namespace

bool log_contact::save(QZVParams* target)
{
    blockCursor = 0;
    if (blockNo == -1)
        return false;
    contest* log = currentContestLog();
    if (!log)
        return false;

    int handle;
    int block;
    if (!target || target->useOwnFile) {
        handle = log->fileHandle;
        if (blockNo == 0) {
            if (log->nextBlock > maxContactBlock)
                return refuseFullFile();
            blockNo = log->nextBlock++;
        }
        if (blockNo > maxContactBlock)
            return refuseFullFile();
        if (key == 0)
            key = keyOfBlock(blockNo);
        block = blockNo;
    } else {
        if (target->nextBlock > maxContactBlock)
            return refuseFullFile();
        block = target->nextBlock++;
        key = keyOfBlock(block);
        handle = target->handle;
    }

    bool comment = isComment();
    auto put = [comment](const std::string& text, int width) { putBlockField(comment ? "" : text, width); };
    putBlockNumber(block);
    putBlockUnsigned(key);
    putBlockNumber(flags);
    putBlockField(op1, wOp);
    putBlockField(op2, wOp);
    putBlockField(when.dateText(true), wDate);
    putBlockField(when.timeText(true), wTime);
    put(callText, wCall);
    put(rstSent, wRst);
    put(serialSent, wSerial);
    put(rstRcvd, wRst);
    put(serialRcvd, wSerial);
    put(locValue.loc, wLoc);
    put(qth, wQth);
    putBlockField(comments, wComments);
    putBlockField("0");
    putBlockField(mode, wMode);
    putBlockNumber(score);
    putBlockField(manualCountry, wManualCountry);
    endBlock();

    log->writeBlock(handle, block);
    if (target)
        return true;

    log->writeHeader();
    callParts.valRes = CS_NOT_PARSED;
    locValue.valRes = -1;
    locValue.validate();
    scoreContact(*log, *this, true);
    return true;
}

bool log_contact::load()
{
    contest* log = currentContestLog();
    if (!log)
        return false;
    beginBlock();
    log->readBlock(blockNo);
    blockCursor = 0;

    std::string text;
    getBlockField(text, wBlock);
    if (leadingNumber(text) != blockNo) {
        showMessage("Invalid block number in contact block");
        return false;
    }
    getBlockField(text, wKey);
    key = leadingNumberLow32(text);
    getBlockField(text, wFlags);
    flags = static_cast<std::uint16_t>(leadingNumber(text));
    getBlockField(op1, wOp);
    getBlockField(op2, wOp);
    getBlockField(text, wDate);
    when.setDate(text, true);
    getBlockField(text, wTime);
    when.setTime(text, true);
    getBlockField(text, wCall);
    upperCase(text);
    setCall(text);
    getBlockField(rstSent, wRst);
    getBlockField(serialSent, wSerial);
    getBlockField(rstRcvd, wRst);
    getBlockField(serialRcvd, wSerial);
    getBlockField(locValue.loc, wLoc);
    locValue.valRes = -1;
    getBlockField(qth, wQth);
    getBlockField(comments, wComments);
    getBlockField(text, wSpare);
    getBlockField(mode, wMode);
    getBlockField(text, wScore);
    score = static_cast<int>(leadingNumber(text));
    getBlockField(manualCountry, wManualCountry);
    bearing = -1;
    return true;
}
