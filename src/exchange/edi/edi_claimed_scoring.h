#pragma once
// Which distance rule an EDI entry claimed its points by, read from the points of its records.

#include <string_view>

// True when more of the records' claimed points match the IARU Region 1 rule (a point per
// commenced km between locator centres) than the nearest whole km from the station's locator
// (PWWLo). Records without points, a locator or a readable station locator tell nothing.
bool claimsIaruPoints(std::string_view bytes);
