// Block 0 of a contest file: 28 fields, each cut to the width its reader keeps.

#include "log/contest.h"

#include "base/cutils.h"
#include "base/messages.h"

#include <algorithm>
#include <cstdint>

namespace {

const char formatVersion[] = "0.41";

enum Width {
    wBlock = 10, wVersion = 4, wBand = 13, wName = 37, wCall = 15, wLocator = 8, wLocation = 16,
    wCount = 10, wPower = 7, wOperator = 10, wMode = 3,
};

} // namespace

void contest::putHeaderFields(int count)
{
    putBlockField("0");
    putBlockField(formatVersion);
    putBlockField(band, wBand);
    putBlockField(contestName, wName);
    putBlockField(myCall, wCall);
    putBlockField(myLocator.loc, wLocator);
    putBlockField(location, wLocation);
    putBlockFlag(descriptiveLocation);
    putBlockFlag(countryMult && extraMultFlag);
    putBlockFlag(locatorMult);
    putBlockNumber(count);
    putBlockField(power, wPower);
    putBlockField(operator1, wOperator);
    putBlockField(operator2, wOperator);
    putBlockField(mode, wMode);
    putBlockFlag(true);
    putBlockFlag(afterEvent);
    putBlockFlag(scoring == 1);
    putBlockFlag(countryMult);
    putBlockFlag(extraMultFlag);
    putBlockFlag(districtMult && !extraMultFlag);
    putBlockFlag(powerInWatts);
    putBlockFlag(scoring == 2);
    putBlockFlag(allowMicrowaveLocs);
    putBlockFlag(!includeRst);
    putBlockFlag(!includeSerial);
    putBlockFlag(!includeLoc);
    putBlockFlag(!includeQth);
}

bool contest::writeHeader(QZVParams* target)
{
    if (target && !target->writeHeaderNow)
        return true;
    beginBlock();
    blockCursor = 0;
    putHeaderFields(target ? target->written : contactTotal() - 1);
    endBlock();
    int handle = target ? target->handle : fileHandle;
    writeBlock(handle, 0);
    headerWritten(handle);
    return true;
}

bool contest::readHeader()
{
    contactCount = 0;
    beginBlock();
    readBlock(0);
    blockCursor = 0;

    std::string text;
    getBlockField(text, wBlock);
    if (leadingNumber(text) != 0) {
        showMessage("Invalid block 0 in contest file");
        return false;
    }
    getBlockField(text, wVersion);
    if (compareNoCaseN(text, formatVersion, 4) != 0) {
        showMessage("Invalid contest file format (" + text + ", " + formatVersion + " expected)");
        return false;
    }
    getBlockField(band, wBand);
    getBlockField(contestName, wName);
    getBlockField(myCall, wCall);
    upperCase(myCall);
    getBlockField(myLocator.loc, wLocator);
    getBlockField(location, wLocation);
    descriptiveLocation = getBlockFlag();
    // Field 9 only ever switches both flags on; fields 19 and 20 carry them separately.
    if (getBlockFlag())
        countryMult = extraMultFlag = true;
    locatorMult = getBlockFlag();
    getBlockField(text, wCount);
    contactCount = static_cast<int>(std::clamp<long>(leadingNumber(text), -1, INT32_MAX));
    getBlockField(power, wPower);
    getBlockField(operator1, wOperator);
    getBlockField(operator2, wOperator);
    getBlockField(mode, wMode);
    getBlockFlag();
    afterEvent = getBlockFlag();
    scoring = 0;
    if (getBlockFlag())
        scoring = 1;
    if (getBlockFlag())
        countryMult = true;
    if (getBlockFlag())
        extraMultFlag = true;
    if (getBlockFlag())
        districtMult = true;
    powerInWatts = getBlockFlag();
    if (getBlockFlag())
        scoring = 2;
    if (getBlockFlag())
        allowMicrowaveLocs = true;
    if (getBlockFlag())
        includeRst = false;
    if (getBlockFlag())
        includeSerial = false;
    if (getBlockFlag())
        includeLoc = false;
    if (getBlockFlag())
        includeQth = false;
    return true;
}
