#pragma once
// The RSGB log reader (.LOG).

#include <iosfwd>

class contest;

// Fills target, just created, with the contacts of an RSGB log read from in: blocks 1, 2, 3 ...
// in file order, each saved and scored as it is read.
void readRsgbLog(contest& target, std::istream& in);
