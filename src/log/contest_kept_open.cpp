// An imported contest kept open: made what an open of its finished file for viewing gives,
// without reading its contacts again.

#include "log/contest.h"

bool contest::keepOpenAs(const std::string& path)
{
    closeFile();
    fileName = path;
    readOnly = true;
    noMatch = false; // never stored
    // The header's flags only switch a new contest's settings on (or off): they start as those.
    countryMult = extraMultFlag = districtMult = allowMicrowaveLocs = false;
    includeRst = includeSerial = includeLoc = includeQth = true;
    myLocator = locator();
    if (!openContestFile(path, false))
        return false;
    if (!readHeader()) {
        closeFile();
        return false;
    }
    contactsRead = 0;
    maxSerialSent = 0;
    for (log_contact* entry : contacts) {
        if (entry->isBlank()) {
            // Remade below: its defaults (operators, serial) follow the header and contacts read.
            contacts.remove(entry);
            delete entry;
            break;
        }
        ++contactsRead;
        // The scoring pass leaves an entry it skips as read, but the save's check may have marked it.
        if (!entry->isScored()) {
            entry->load();
            entry->valid = false;
        }
        noteSerialSent(*entry);
    }
    closeFile();
    needsExtension = false; // the file is closed, and complete
    station = readStationDetails(path);
    setHome();
    addBlankEntry();
    rescoreAll();
    return true;
}
