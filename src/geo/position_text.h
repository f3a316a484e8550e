#pragma once
// The text forms of a position: reading a typed position into a record and writing one out.
// Each step returns CONV_OK or CONV_FAIL. Parsing reads the record's text from offset, at most
// size characters and never past a NUL or the end of the text; formatting writes the text at
// offset and fails when it would not fit in size characters with its NUL.

#include "geo/position.h"

#include <string>

// Degrees, minutes and seconds with hemisphere letters, in either order, e.g.
// "52 30 0 N 1 5 30 W"; each part is read like "%d %d %f".
int parseLatLong(posRecord& pos);
// "51 31 15.0000 N 000 07 30.0000 W".
int formatLatLong(posRecord& pos);

// Two grid letters and an even number of digits, blanks ignored, e.g. "TQ 301 804"; the
// south-west corner of the square referenced.
int parseNgr(posRecord& pos);
// "TQ 30071 81932".
int formatNgr(posRecord& pos);

// Only a complete valid locator converts.
int parseLocator(posRecord& pos);
// Always 8 characters.
int formatLocator(posRecord& pos);

// The 8-character locator of a point given in degrees. Points exactly on a boundary may land
// in the square below it by rounding. A coordinate that is not a finite number gives 8 blanks.
std::string latLongToLoc(double latDeg, double lonDeg);
