// A contact's cells in the QSO table and the serial texts of the line builders.

#include "exchange/table/qso_table.h"
#include "exchange/report.h"
#include "geo/distance.h"
#include "log/contest.h"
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
        return (c.flags & cfManualCountry ? "*" : "(") + c.country->prefix +
               (c.flags & cfManualCountry ? "*" : ")");
    return c.flags & cfUnknownCountry ? "(UnC) " : "";
}

// A bearing is shown only once scoring computed it; rejected contacts keep -1.
std::string bearingCell(const contest_contact& c, const contest& owner)
{
    if (c.flags & cfManualScore)
        return "MAN";
    if (c.locValue.valRes != LOC_OK || c.bearing < 0)
        return {};
    return std::to_string(applyMagVar(c.bearing, owner.context.magVar));
}

// The grid shows points the way the exports claim them only when located contacts alone count.
int shownPoints(const contest_contact& c, const contest& owner)
{
    if (owner.includeLoc && owner.scoring == 1)
        return 1;
    if (owner.includeLoc && owner.scoring == 2)
        return c.country && isUkCountry(*c.country) ? 5 : 1;
    return c.score < 1 ? 0 : c.score;
}

std::string scoreCell(const contest_contact& c, const contest& owner)
{
    if (c.flags & cfNonScoring)
        return "N/S";
    if (isDuplicate(c))
        return "DUP";
    return std::to_string(shownPoints(c, owner));
}

} // namespace

void contest_contact::displayRow(std::vector<std::string>& cells, const contest& log) const
{
    // Twenty empty cells; strings the list already holds keep their room for the next row.
    cells.resize(qsoColumnCount);
    for (std::string& cell : cells)
        cell.clear();
    cells[0] = when.dateText(true);
    cells[1] = when.timeText(true);
    if (flags & (cfDeleted | cfLocalComment | cfAdjudicatorComment)) {
        cells[17] = flags & cfDeleted        ? "DELETED"
                    : flags & cfLocalComment ? "LOCAL COMMENT"
                                             : "COMMENT FOR ADJUDICATOR";
        return;
    }
    cells[2] = log.band;
    cells[3] = log.power;
    cells[4] = log.mode;
    cells[5] = std::string(1, multMark(multCount));
    cells[6] = callText;
    cells[7] = countryCell(*this);
    cells[8] = rstSent;
    cells[9] = serialSent;
    cells[10] = rstRcvd;
    if (log.includeSerial)
        cells[11] = serialRcvd;
    cells[12] = locValue.loc.substr(0, log.allowMicrowaveLocs ? 8 : 6);
    cells[13] = bearingCell(*this, log);
    cells[14] = scoreCell(*this, log);
    if (log.includeQth && district)
        cells[15] = district->code;
    if (log.includeQth)
        cells[16] = qth;
    cells[17] = (flags & cfBackpacker ? "Backpacker " : "") + comments;
    cells[18] = op1;
    cells[19] = op2;
}

SerialTexts contest_contact::formatSerials(bool includeReceived) const
{
    return {serialText(serialSent), includeReceived ? serialText(serialRcvd) : std::string()};
}
