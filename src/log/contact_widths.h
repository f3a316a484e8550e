#pragma once
// The widths of the fields of a contact block: the characters its reader keeps, and so the room
// each text field of a contact has.

namespace contact_width {

enum : int {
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

} // namespace contact_width
