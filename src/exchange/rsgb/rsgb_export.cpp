// The RSGB log (.LOG): the cover sheet from its template, then one 250-column line per contact.

#include "exchange/rsgb/rsgb_export.h"
#include "base/input_file.h"
#include "base/number_text.h"
#include "base/text.h"
#include "exchange/contact_remark.h"
#include "exchange/export_walk.h"
#include "exchange/export_writers.h"
#include "exchange/report.h"
#include "exchange/rsgb/cover_sheet.h"
#include "exchange/station_settings.h"
#include "exchange/table/qso_table.h"
#include "exchange/working_set.h"
#include "log/contest.h"
#include "log/scoring.h"
#include "mults/mult_entries.h"

#include <sstream>

namespace {

constexpr int rsgbWidth = 250;
// Longer than the 250 columns written, so a cut to that width finds blanks after the last field,
// the remark that ends at column 173.
constexpr std::size_t lineRoom = 255;
// Where the comment field ends: column 101 plus its 60 characters.
constexpr std::size_t commentLineWidth = 161;

// The status words come first because splitRsgbRemark looks for them only at the front of the
// remark. Non Scoring hides Duplicate, and either one hides the waiver words.
void putRsgbRemark(LineField field, const contest_contact& c)
{
    if (c.flags & cfNonScoring)
        field << "Non Scoring";
    else if (isDuplicate(c))
        field << "Duplicate";
    else
        field << waiverWords(c);
    field << ' ';
    // With a district its code stands at column 81, and the importer then takes the place from
    // there, so the remark leaves the place out.
    putPlaceAndComment(field, c.district ? std::string_view() : std::string_view(c.qth), c.comments);
    field.close();
}

// Gathers the template's values in one go. The setting function keeps a reference to log, so the
// result must not outlive the contest.
CoverSheetValues coverSheetValues(contest& log)
{
    CoverSheetValues v;
    v.name = log.contestName;
    v.band = log.band;
    v.call = log.myCall;
    v.locator = log.myLocator.loc;
    v.qth = log.location;
    v.power = log.powerInWatts ? log.power : dbToPowerText(log.power);
    v.operators = operatorNames(log).first;
    // The contact count is the contest's maxSerialSent; no records are counted here.
    v.qsoCount = log.maxSerialSent;
    v.score = log.scoreTotal;
    v.mults = overallScore(log).multipliers;
    if (const log_contact* best = log.bestDxContact()) {
        v.hasBestDx = true;
        v.dxCall = best->callText;
        v.dxDistance = best->score;
        v.dxLoc = best->locValue.loc;
    }
    // The key is its own fallback, so a placeholder nobody has a value for prints its name.
    v.setting = [&log](const std::string& key) { return stationSetting(log, key, key); };
    return v;
}

} // namespace

// Places each field at a fixed column of a blank line; the importer reads the same columns, so a
// moved field must move in both. A negative width counts as 0, since as a size_t it would become
// huge and cut nothing.
bool appendRsgbLine(const contest_contact& contact, std::string& out, int width)
{
    const contest* log = contact.owner;
    // Refused before out is touched, so the caller can leave out the line end as well.
    if (!log || log->isList || (contact.flags & (cfDeleted | cfLocalComment)))
        return false;
    LineBuffer line;
    line.fill(' ', lineRoom);
    putField(line, contact.when.dateText(false), 0, 6);
    putField(line, contact.when.timeText(false), 7, 4);
    putField(line, log->band, 12, 4);
    putField(line, contact.mode, 17, 3);
    // A comment record keeps date, time, band and mode but leaves the call column blank; the
    // importer knows it by that blank and the word at column 93. Its length does not depend on
    // width.
    if (contact.flags & cfAdjudicatorComment) {
        putField(line, "COMMENT", 93, 7);
        putField(line, contact.comments, 101, 60);
        appendOneLine(out, line.view().substr(0, commentLineWidth));
        return true;
    }
    SerialTexts serials = formatSerials(contact, log->includeSerial);
    // Room for one number at a time: each text is put into the line before the next is made here.
    char digits[24];
    putField(line, contact.callText, 21, 15);
    putField(line, contact.rstSent, 37, 3);
    putField(line, serials.sent, 41, -4);
    putField(line, contact.rstRcvd, 46, 3);
    putField(line, serials.received, 50, -4);
    if (contact.multCount != 0)
        putField(line, decimalText(contact.multCount, digits), 55, -3);
    // Written even when 0, because the importer reads this column: 0 without the word Duplicate
    // marks the contact as non scoring.
    putField(line, decimalText(claimedPoints(contact, *log), digits), 59, -5);
    putField(line, contact.op1, 65, 6);
    putField(line, contact.locValue.loc, 72, log->allowMicrowaveLocs ? 8 : 6);
    if (contact.newSquare)
        line.put(79, 'M');
    if (contact.district)
        putField(line, contact.district->code, 81, 3);
    if (contact.newDistrict)
        line.put(85, 'M');
    if (contact.country)
        putField(line, contact.country->prefix, 87, -3);
    if (contact.newCountry)
        line.put(91, 'M');
    putRsgbRemark(LineField(line, 93, 80), contact);
    // A value from a file must not end the line or add one.
    appendOneLine(out, line.view().substr(0, std::size_t(std::max(width, 0))));
    return true;
}

// Returns -1 when the template cannot be read, before a writer exists for the handle; otherwise
// writes the cover sheet, then the contacts, and returns 0.
int writeRsgbLog(contest& log, int handle)
{
    std::string templateName = coverSheetTemplateName(log);
    std::string templateText;
    if (!readNamedInput(templateName, "RSGB cover sheet defaults file", templateText))
        return -1;
    std::istringstream in(templateText);
    writer out(handle);
    writeCoverSheet(in, out, coverSheetValues(log));
    forEachListedContact(log, [&out](const log_contact& c) {
        // The line is built straight in the writer's text, so its end and the record count follow
        // only when one was appended.
        if (appendRsgbLine(c, out.text(), rsgbWidth)) {
            out.text() += "\r\n";
            out.recordDone();
        }
    });
    return 0;
}
