// Block 0 of a contest file: 28 fields, each cut to the width its reader keeps.

#include "base/leading_number.h"
#include "base/messages.h"
#include "base/text.h"
#include "log/contest.h"
#include "log/copy_target.h"
#include "log/header_widths.h"

#include <algorithm>
#include <cstdint>

namespace {

using namespace header_width;

// The reader compares four characters against this, ignoring case, and rejects a header that
// differs.
const char formatVersion[] = "0.41";

// The contact count field: its number, or -1 when it is no count (empty, signed, not digits).
int announcedCount(const std::string& text)
{
    // Spaces around the number are allowed, but not inside it: " 12 " gives 12, while "1 2" and
    // "-5" give -1.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return -1;
    const std::size_t last = text.find_last_not_of(' ');
    if (text.substr(first, last + 1 - first).find_first_not_of("0123456789") != std::string::npos)
        return -1;
    // The clamp keeps an oversized number within an int; a written "0" stays 0, distinct from the
    // -1 of an unusable field.
    return static_cast<int>(std::clamp<long>(leadingNumber(text), 0, INT32_MAX));
}

} // namespace

// Fields are known by position alone, so a change of order here needs the same change in
// readHeader. The caller begins and ends the block.
void contest::putHeaderFields(int count)
{
    block.putField("0");
    block.putField(formatVersion);
    block.putField(band, wBand);
    block.putField(contestName, wName);
    block.putField(myCall, wCall);
    block.putField(myLocator.loc, wLocator);
    block.putField(location, wLocation);
    block.putFlag(descriptiveLocation);
    block.putFlag(countryMult && extraMultFlag);
    block.putFlag(locatorMult);
    block.putNumber(count);
    block.putField(power, wPower);
    block.putField(operator1, wOperator);
    block.putField(operator2, wOperator);
    block.putField(mode, wMode);
    // The reader discards this flag, but it must be written to keep the later fields in place.
    block.putFlag(true);
    block.putFlag(afterEvent);
    // The scheme is a two-bit number over two flags: 1 and 2 each set one, 3 (IARU km) both.
    block.putFlag((scoring & 1) != 0);
    block.putFlag(countryMult);
    block.putFlag(extraMultFlag);
    // With extraMultFlag set this is written false, so a fresh contest reading the file gets
    // districtMult off.
    block.putFlag(districtMult && !extraMultFlag);
    block.putFlag(powerInWatts);
    block.putFlag((scoring & 2) != 0);
    block.putFlag(allowMicrowaveLocs);
    // These last four are stored inverted: a set flag means the item is left out.
    block.putFlag(!includeRst);
    block.putFlag(!includeSerial);
    block.putFlag(!includeLoc);
    block.putFlag(!includeQth);
}

void contest::encodeHeader(int count)
{
    block.begin();
    block.cursor = 0;
    putHeaderFields(count);
    block.end();
}

bool contest::writeHeader(QZVParams* target)
{
    // A copy target that wants no header yet counts as success, with nothing written.
    if (target && !target->writeHeaderNow)
        return true;
    // The count covers every claimed block, so it never drops below what the file holds.
    encodeHeader(target ? target->written : headerCount());
    int handle = target ? target->handle : fileHandle;
    // For a handle below 0 writeBlock writes nothing and reports 256 bytes, so a contest with no
    // open file does not fail here.
    bool written = writeBlock(handle, 0) == blockSize;
    headerWritten(handle);
    return written;
}

bool contest::readHeader()
{
    // Cleared first, so that a rejected header leaves no earlier count behind.
    contactCount = 0;
    block.begin();
    readBlock(0);
    block.cursor = 0;

    std::string text;
    block.getField(text, wBlock);
    if (leadingNumber(text) != 0) {
        showMessage("Invalid block 0 in contest file");
        return false;
    }
    block.getField(text, wVersion);
    if (compareNoCaseN(text, formatVersion, 4) != 0) {
        showMessage("Invalid contest file format (" + text + ", " + formatVersion + " expected)");
        return false;
    }
    block.getField(band, wBand);
    block.getField(contestName, wName);
    block.getField(myCall, wCall);
    upperCase(myCall);
    block.getField(myLocator.loc, wLocator);
    block.getField(location, wLocation);
    descriptiveLocation = block.getFlag();
    // Field 9 only ever switches both flags on; fields 19 and 20 carry them separately.
    if (block.getFlag())
        countryMult = extraMultFlag = true;
    locatorMult = block.getFlag();
    block.getField(text, wCount);
    // A -1 makes readContacts load nothing and take the count from the file: with five blocks
    // held, contactCount becomes 5 and nextBlock 6.
    contactCount = announcedCount(text);
    block.getField(power, wPower);
    block.getField(operator1, wOperator);
    block.getField(operator2, wOperator);
    block.getField(mode, wMode);
    block.getFlag();
    afterEvent = block.getFlag();
    // Reset because the two flags below only add bits: scheme 2 has field 18 clear and field 23
    // set.
    scoring = scoringByKm;
    if (block.getFlag())
        scoring |= 1;
    // A clear flag changes nothing here, so what field 9 switched on, or the member's earlier
    // value, stands.
    if (block.getFlag())
        countryMult = true;
    if (block.getFlag())
        extraMultFlag = true;
    if (block.getFlag())
        districtMult = true;
    powerInWatts = block.getFlag();
    if (block.getFlag())
        scoring |= 2;
    if (block.getFlag())
        allowMicrowaveLocs = true;
    if (block.getFlag())
        includeRst = false;
    if (block.getFlag())
        includeSerial = false;
    if (block.getFlag())
        includeLoc = false;
    if (block.getFlag())
        includeQth = false;
    return true;
}
