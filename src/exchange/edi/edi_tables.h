#pragma once
// What an EDI (REG1TEST) entry names differently from a contest: the mode codes and the
// characters a line may hold (the band names are in the band table).

#include <string>
#include <string_view>

// The EDI mode code of a contact's mode: 1 SSB, 2 CW, 5 AM, 6 FM, 7 RTTY, 8 SSTV, 9 ATV, and 0
// for an empty or unknown mode (emission designators and plain names, any letter case).
int ediModeCode(std::string_view mode);
// The mode text a contact keeps for an EDI mode code; the mixed codes 3 and 4 give the mode
// transmitted. Empty for 0 and unknown codes.
std::string modeOfEdiCode(int code);

// The text with every byte outside 32-126 replaced by "?", so that a line stays 7-bit ASCII.
std::string ediText(std::string_view text);
