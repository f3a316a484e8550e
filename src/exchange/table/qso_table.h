#pragma once
// The QSO table: twenty fixed columns, each with a title and a width sample, shown by the
// grid and reused by the plain listing. A contact's cells come from displayRow.

#include "base/fixed_text.h"

#include <string>
#include <string_view>
#include <vector>

class contest;
class contest_contact;

constexpr int qsoColumnCount = 20;

// Titles and width samples of the twenty columns, index = column; both lists are refilled.
void fillColumnLayout(std::vector<std::string>& titles, std::vector<std::string>& samples);

// The serial numbers of a contact as its line builders print them (formatSerials, serialField).
struct SerialTexts {
    FixedText<5> sent;
    FixedText<5> received;
};

// The QSO table row of contact in its contest: twenty cells, refilled in place.
void displayRow(const contest_contact& contact, const contest& owner, std::vector<std::string>& cells);
// Two cells of the row on their own, for the plain listing: the points the grid shows ("N/S"
// and "DUP" for contacts that claim none), and the bearing, shown only once scoring computed it
// ("MAN" with a score set by hand; rejected contacts keep -1 and show nothing).
std::string scoreCell(const contest_contact& contact, const contest& owner);
std::string bearingCell(const contest_contact& contact, const contest& owner);
// The serial texts of contact; the received one only with includeReceived.
SerialTexts formatSerials(const contest_contact& contact, bool includeReceived);

// A serial number with at least three digits ("007"), as every list and finding prints it.
std::string paddedSerial(long long number);
// A serial as the exports print it: its leading number (blanks skipped, optional sign) with at
// least three digits, or empty for 0, for no number, and for a number longer than five characters,
// which the columns could only show cut. Held in place, for the line builders.
FixedText<5> serialField(std::string_view serial);
