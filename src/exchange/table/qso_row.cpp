// A contact's cells in the QSO table and the serial texts of the line builders.

#include "exchange/report.h"
#include "exchange/table/qso_table.h"
#include "geo/distance.h"
#include "log/contest.h"
#include "log/scoring_scheme.h"
#include "mults/mult_entries.h"

namespace {

// One character per count of new multipliers: none, one, two, more.
char multMark(int count)
{
    static constexpr std::string_view marks = " -=####";
    return marks[std::size_t(std::min(count, int(marks.size()) - 1))];
}

std::string countryCell(const contest_contact& c)
{
    if (c.country)
        return (c.flags & cfManualCountry ? "*" : "(") + c.country->prefix + (c.flags & cfManualCountry ? "*" : ")");
    return c.flags & cfUnknownCountry ? "(UnC) " : "";
}

// The grid shows points the way the exports claim them when located contacts alone count, and
// under IARU km, whose points are not the km.
int shownPoints(const contest_contact& c, const contest& owner)
{
    if (owner.scoring == scoringByIaruKm || (owner.includeLoc && owner.scoring != scoringByKm))
        return schemePoints(owner.scoring, c);
    return c.score < 1 ? 0 : c.score;
}

} // namespace

std::string bearingCell(const contest_contact& c, const contest& owner)
{
    if (c.flags & cfManualScore)
        return "MAN";
    if (c.locValue.valRes != LOC_OK || c.bearing < 0)
        return {};
    return std::to_string(applyMagVar(c.bearing, owner.context.magVar));
}

std::string scoreCell(const contest_contact& c, const contest& owner)
{
    if (c.flags & cfNonScoring)
        return "N/S";
    if (isDuplicate(c))
        return "DUP";
    return std::to_string(shownPoints(c, owner));
}

void displayRow(const contest_contact& contact, const contest& owner, std::vector<std::string>& cells)
{
    // Twenty empty cells; strings the list already holds keep their room for the next row.
    cells.resize(qsoColumnCount);
    for (std::string& cell : cells)
        cell.clear();
    cells[0] = contact.when.dateText(true);
    cells[1] = contact.when.timeText(true);
    if (contact.flags & (cfDeleted | cfLocalComment | cfAdjudicatorComment)) {
        cells[17] = contact.flags & cfDeleted        ? "DELETED"
                    : contact.flags & cfLocalComment ? "LOCAL COMMENT"
                                                     : "COMMENT FOR ADJUDICATOR";
        return;
    }
    cells[2] = owner.band;
    cells[3] = owner.power;
    cells[4] = contact.mode; // the contact's own, as the exports write it
    cells[5] = std::string(1, multMark(contact.multCount));
    cells[6] = contact.callText;
    cells[7] = countryCell(contact);
    cells[8] = contact.rstSent;
    cells[9] = contact.serialSent;
    cells[10] = contact.rstRcvd;
    if (owner.includeSerial)
        cells[11] = contact.serialRcvd;
    cells[12] = contact.locValue.loc.substr(0, owner.allowMicrowaveLocs ? 8 : 6);
    cells[13] = bearingCell(contact, owner);
    cells[14] = scoreCell(contact, owner);
    if (owner.includeQth && contact.district)
        cells[15] = contact.district->code;
    if (owner.includeQth)
        cells[16] = contact.qth;
    cells[17] = std::string(contact.flags & cfBackpacker ? "Backpacker " : "").append(contact.comments);
    cells[18] = contact.op1;
    cells[19] = contact.op2;
}

SerialTexts formatSerials(const contest_contact& contact, bool includeReceived)
{
    return {serialField(contact.serialSent), includeReceived ? serialField(contact.serialRcvd) : FixedText<5>()};
}
