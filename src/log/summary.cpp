// The contest summary that ends the listings, with its operator lists and the contacts whose
// country or district is unknown.

#include "log/export.h"

#include "log/contest.h"
#include "log/name_list.h"
#include "mults/mult_entries.h"

// Only fills the buffer, so the caller can still change the text before writing it. With 1200
// points, 5 countries and 12 locators in use and districts not in use, it gives "Score: 1200 pts :
// 5 countries :(0 districts): 12 locators ".
void scoreLineText(const contest& log, LineBuffer& destination)
{
    // A count stands between spaces when its multiplier is in use, in brackets when not.
    auto open = [](bool used) { return used ? ' ' : '('; };
    auto close = [](bool used) { return used ? ' ' : ')'; };
    destination.format("Score: %ld pts :%c%d countries%c:%c%d districts%c:%c%d locators%c",
                       long(log.scoreTotal), open(log.countryMult), log.countryTotal,
                       close(log.countryMult), open(log.districtMult), log.districtTotal,
                       close(log.districtMult), open(log.locatorMult), log.squareTotal,
                       close(log.locatorMult));
}

// Relies on the valid mark, score, country and district already being set on the contact. An
// unknown country is reported only when countries are multipliers; the district is questioned only
// for a known UK country and when not waived.
void writeUnknownEntry(contest& log, const contest_contact& contact, writer& out, UnknownEntryList& list)
{
    if (contact.isBlank() || !contact.valid || isDuplicate(contact) || (contact.flags & cfNonScoring) ||
        contact.score <= 0)
        return;
    std::string label;
    if (log.countryMult && !contact.country)
        label = "Unknown Country  ";
    else if (log.districtMult && contact.country && isUkCountry(*contact.country) && !contact.district &&
             !(contact.flags & cfDistrictWaived))
        label = "Unknown District   ";
    else
        return;
    // The cell numbers follow the column order of displayRow, so a change to those columns must be
    // matched here.
    std::vector<std::string> cells;
    contact.displayRow(cells, log);
    std::string text = label + " " + cells[1] + " " + cells[6] + " serial " + cells[9] + " QTH";
    if (log.districtMult)
        text += cells[16];
    // The heading waits for the first contact that is really listed, and entryWritten tells
    // writeSummary that a closing line is due.
    if (list.headingPending) {
        list.headingPending = false;
        list.entryWritten = true;
        out.writeLine("\r\n\r\n    Contacts with Unknown Country/District\r\n");
    }
    out.writeLine(text);
}

int writeSummary(contest& log, int handle)
{
    writer out(handle);
    // This is the writer's own buffer, so each text built in it has to go out through writeBuffer
    // before the next one is built.
    LineBuffer& line = *out.buffer;
    writePageHeader(log, out, 0, 0, false, "\r\n    SUMMARY OF CONTEST");
    line.format("\r\n    Number of QSOs made %d; Claimed Points %ld\r\n", log.maxSerialSent,
                long(log.scoreTotal));
    out.writeBuffer();

    scoreLineText(log, line);
    // Blanks out the six characters of "Score:", which leaves the totals indented under the lines
    // above. The count must follow that label's length.
    for (std::size_t i = 0; i < 6; ++i)
        line.put(i, ' ');
    out.writeBuffer();
    out.writeNewLine();

    long total = log.scoreTotal;
    // Without multipliers the points stand alone instead of being multiplied by zero; 1200 points
    // with 17 multipliers give 20400.
    if (int m = multiplierCount(log))
        line.format("    Overall score (Total (%ld) *Multipliers (%d)) is %ld\r\n", total, m, total * m);
    else
        line.format("    Overall score %ld\r\n", total);
    out.writeBuffer();

    if (const log_contact* best = log.bestDxContact())
        line.format("    Best DX was serial %s Callsign %s Distance %d in Locator %s\r\n",
                    best->serialSent.c_str(), trimRight(best->callText).c_str(), best->score,
                    best->locValue.loc.c_str());
    else
        line.assign("    Best DX: none\r\n");
    out.writeBuffer();

    out.writeLine("    Main Operator List\r\n");
    writeNameList(out, operatorNames(log, false));
    out.writeLine("\r\n    Second Operator List\r\n");
    writeNameList(out, operatorNames(log, true));

    // With both settings off no contact could qualify, so the walk through the log is skipped.
    if (log.countryMult || log.districtMult) {
        UnknownEntryList unknown;
        // The total includes the trailing blank entry, which writeUnknownEntry passes over.
        for (int i = 0; i < log.contactTotal(); ++i)
            writeUnknownEntry(log, *log.contactAt(i), out, unknown);
        if (unknown.entryWritten)
            out.writeLine("\r\n    End of Contacts with Unknown Country/District\r\n");
    }
    out.writePageBreak();
    return 0;
}
