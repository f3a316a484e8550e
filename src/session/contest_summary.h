#pragma once
// The figures an entrant looks at first, as the exports and `tavrin-cli totals` give them:
// contacts, points, multipliers, claimed score and best DX, with the contest's band, call and
// locator.

#include <string>

class contest;

struct ContestSummary {
    int contacts = 0;  // contactCount
    int validQsos = 0; // contacts that claim points
    long long points = 0;
    int countries = 0, districts = 0, squares = 0;
    bool countryMult = false, districtMult = false, locatorMult = false; // which counts multiply
    int multipliers = 0;
    long long claimedScore = 0;
    bool hasBestDx = false;
    std::string dxCall, dxLocator;
    int dxKm = 0;
    std::string band, call, locator;
};

// The contacts made: every entry but the deleted ones, the comment records and the blank one.
int contactCount(contest& log);
ContestSummary contestSummary(contest& log);
// The figures in one line, as a status bar shows them.
std::string summaryLine(const ContestSummary& summary);
// What an export says when done: "wrote e.LOG: 101 contacts, claimed score 1154425".
std::string exportDoneLine(contest& log, const std::string& outputName);
