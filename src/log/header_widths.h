#pragma once
// The widths of the text fields of a contest file's header block: a longer value is cut to
// this many characters when written.

namespace header_width {

enum : int {
    wBlock = 10,
    wVersion = 4,
    wBand = 13,
    wName = 37,
    wCall = 15,
    wLocator = 8,
    wLocation = 16,
    wCount = 10,
    wPower = 7,
    wOperator = 10,
    wMode = 3,
};

} // namespace header_width
