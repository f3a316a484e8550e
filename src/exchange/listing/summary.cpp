// The contest summary that ends the listings, with its operator lists and the contacts whose
// country or district is unknown.

#include "base/text.h"
#include "exchange/export_walk.h"
#include "exchange/export_writers.h"
#include "exchange/listing/name_list.h"
#include "exchange/report.h"
#include "exchange/table/qso_table.h"
#include "log/contest.h"
#include "log/scoring.h"
#include "mults/mult_entries.h"

// The text opens with the six characters "Score:", and writeSummary relies on that when it blanks
// them.
void scoreLineText(const contest& log, LineBuffer& destination)
{
    // A count stands between spaces when its multiplier is in use, in brackets when not.
    auto open = [](bool used) { return used ? ' ' : '('; };
    auto close = [](bool used) { return used ? ' ' : ')'; };
    // With countries and locators in use and districts not, the line reads like "Score: 4510 pts :
    // 12 countries :(0 districts): 30 locators ".
    destination.format("Score: %ld pts :%c%d countries%c:%c%d districts%c:%c%d locators%c", long(log.scoreTotal),
                       open(log.countryMult), log.countryTotal, close(log.countryMult), open(log.districtMult),
                       log.districtTotal, close(log.districtMult), open(log.locatorMult), log.squareTotal,
                       close(log.locatorMult));
}

// An empty label means the contact does not belong in the list; gatherFacts and writeUnknownEntry
// both go by that.
std::string unknownEntryLabel(const contest& log, const contest_contact& contact)
{
    // A contact that earns nothing is left out, whatever its country or district.
    if (contact.isBlank() || !contact.valid || isDuplicate(contact) || (contact.flags & cfNonScoring) ||
        contact.score <= 0)
        return {};
    // The country is tested first, so a contact lacking both entries is listed once, under its
    // country.
    if (log.countryMult && !contact.country)
        return "Unknown Country  ";
    // A district is missed only in a known UK country, and not where the contact's flags waive it.
    if (log.districtMult && contact.country && isUkCountry(*contact.country) && !contact.district &&
        !(contact.flags & cfDistrictWaived))
        return "Unknown District   ";
    return {};
}

// The label is worked out again here, so a contact that does not qualify writes nothing. The list
// object carries the heading's state from one call to the next.
void writeUnknownEntry(contest& log, const contest_contact& contact, writer& out, UnknownEntryList& list)
{
    std::string label = unknownEntryLabel(log, contact);
    if (label.empty())
        return;
    std::vector<std::string> cells;
    displayRow(contact, log, cells);
    // The cells are picked by position: the row must hold at least ten, and seventeen when
    // districts are in use.
    std::string text = label + " " + cells[1] + " " + cells[6] + " serial " + cells[9] + " QTH";
    if (log.districtMult)
        text += cells[16];
    // The heading waits for the first entry that qualifies, so a contest without such contacts
    // prints none.
    if (list.headingPending) {
        list.headingPending = false;
        list.entryWritten = true;
        out.writeLine("\r\n\r\n    Contacts with Unknown Country/District\r\n");
    }
    out.writeLine(oneLineText(text));
}

namespace {

// What the summary needs from the contacts, gathered in one walk: a large contest does not fit
// the caches, and every further walk would fetch it from memory again.
struct SummaryFacts {
    OperatorNames operators;
    // These point into the contest, so its contacts must stay in place until the summary is
    // written.
    std::vector<const log_contact*> unknown; // the contacts of the unknown country/district list
    const log_contact* bestDx = nullptr;     // as contest::bestDxContact chooses it
};

SummaryFacts gatherFacts(contest& log)
{
    SummaryFacts facts;
    bool listUnknown = log.countryMult || log.districtMult;
    for (int i = 0; i < log.contactTotal(); ++i) {
        prefetchContact(log, i);
        const log_contact& entry = *log.contactAt(i);
        facts.operators.add(entry);
        if (listUnknown && !unknownEntryLabel(log, entry).empty())
            facts.unknown.push_back(&entry);
        // The strict comparison keeps the earliest of equals: of scores 310, 542 and 542 the
        // second contact is chosen.
        if (entry.isScored() && entry.callParts.valRes == CS_OK && (!facts.bestDx || entry.score > facts.bestDx->score))
            facts.bestDx = &entry;
    }
    return facts;
}

} // namespace

int writeSummary(contest& log, int handle)
{
    SummaryFacts facts = gatherFacts(log);
    writer out(handle);
    LineBuffer& line = out.buffer;
    writePageHeader(log, out, 0, 0, false, "\r\n    SUMMARY OF CONTEST");
    line.format("\r\n    Number of QSOs made %d; Claimed Points %ld\r\n", log.maxSerialSent, long(log.scoreTotal));
    out.writeBuffer();

    // Blanks over "Score:" leave the figures standing as an indented line.
    scoreLineText(log, line);
    for (std::size_t i = 0; i < 6; ++i)
        line.put(i, ' ');
    out.writeBuffer();
    out.writeNewLine();

    long total = log.scoreTotal;
    overall_score overall = overallScore(log);
    // With no multipliers there is no product to show, and the total stands alone.
    if (overall.multipliers != 0)
        line.format("    Overall score (Total (%ld) *Multipliers (%d)) is %lld\r\n", total, overall.multipliers,
                    overall.score);
    else
        line.format("    Overall score %ld\r\n", total);
    out.writeBuffer();

    // The distance printed is the contact's score.
    if (const log_contact* best = facts.bestDx)
        line.format("    Best DX was serial %s Callsign %s Distance %d in Locator %s\r\n",
                    oneLineText(best->serialSent).c_str(), oneLineText(trimRight(best->callText)).c_str(), best->score,
                    oneLineText(best->locValue.loc).c_str());
    else
        line.assign("    Best DX: none\r\n");
    out.writeBuffer();

    out.writeLine("    Main Operator List\r\n");
    writeNameList(out, facts.operators.first);
    out.writeLine("\r\n    Second Operator List\r\n");
    writeNameList(out, facts.operators.second);

    if (log.countryMult || log.districtMult) {
        UnknownEntryList unknown;
        // Going through the gathered pointers keeps contest order without a second walk over all
        // contacts.
        for (const log_contact* entry : facts.unknown)
            writeUnknownEntry(log, *entry, out, unknown);
        // The closing line is written only if the heading was.
        if (unknown.entryWritten)
            out.writeLine("\r\n    End of Contacts with Unknown Country/District\r\n");
    }
    out.writePageBreak();
    return 0;
}
