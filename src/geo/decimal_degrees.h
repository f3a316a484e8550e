#pragma once
// Latitude and longitude in decimal degrees, as maps and receivers give them, turned into the
// degrees-minutes-seconds form the latitude/longitude field reads.

#include <optional>
#include <string>

// Two numbers, latitude first with south and west negative ("52.5 -1.5", a comma may part them),
// or each with its hemisphere letter, in either order ("52.5N 1.5W", "1.5 W 52.5 N"). Returns the
// position as "52 30 0.0000 N 001 30 0.0000 W", or nothing when the text is not in one of these
// forms or is out of range. Whole degrees with letters ("52 N 1 W") are left to the field's own
// form, which reads them alike.
std::optional<std::string> decimalDegreesAsLatLong(const std::string& text);
