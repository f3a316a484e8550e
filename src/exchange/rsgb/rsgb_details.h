#pragma once
// What the cover sheet of an RSGB log says about the station: its call, locator and band, for
// the entry details.

#include <string_view>

class contest;

// Sets the call, locator and band of target that are still empty from the "Label: value" lines
// of the cover sheet of the RSGB log's bytes (a label naming a call, a locator or a band).
void readRsgbDetails(contest& target, std::string_view bytes);
