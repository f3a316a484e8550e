// The RSGB log (.LOG): the cover sheet from its template, then one 250-column line per contact.

#include "exchange/rsgb/rsgb_export.h"
#include "base/input_file.h"
#include "base/text.h"
#include "exchange/column_line.h"
#include "exchange/contact_remark.h"
#include "exchange/export_walk.h"
#include "exchange/export_writers.h"
#include "exchange/report.h"
#include "exchange/rsgb/cover_sheet.h"
#include "exchange/station_settings.h"
#include "exchange/working_set.h"
#include "log/contest.h"
#include "log/scoring.h"
#include "mults/mult_entries.h"

#include <sstream>

namespace {

constexpr int rsgbWidth = 250;
// A comment record ends where its text field does: column 101 plus 60 characters.
constexpr std::size_t commentLineWidth = 161;

// Non-scoring hides duplicate, and waiver words appear only when neither applies. The reader
// matches these words exactly, so a changed spelling would come back as part of the place.
void putRsgbRemark(LineField field, const contest_contact& c)
{
    if (c.flags & cfNonScoring)
        field << "Non Scoring";
    else if (isDuplicate(c))
        field << "Duplicate";
    else
        field << waiverWords(c);
    field << ' ';
    // With a district, its code already stands at column 81, so the place is left out; the reader
    // then takes text without a bar as the comment.
    putPlaceAndComment(field, c.district ? std::string_view() : std::string_view(c.qth), std::string_view(c.comments));
    field.close();
}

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
    // The highest serial sent, not a count of entries: three contacts ending at serial 005 give 5.
    v.qsoCount = log.maxSerialSent;
    v.score = log.scoreTotal;
    v.mults = overallScore(log).multipliers;
    if (const log_contact* best = log.bestDxContact()) {
        v.hasBestDx = true;
        v.dxCall = best->callText;
        v.dxDistance = best->score;
        v.dxLoc = best->locValue.loc;
    }
    // Holds log by reference, so the returned values must not be used after the contest is gone.
    v.setting = [&log](const std::string& key) { return stationSetting(log, key, key); };
    return v;
}

} // namespace

bool appendRsgbLine(const contest_contact& contact, std::string& out, int width)
{
    const contest* log = contact.owner;
    if (!log || log->isList || (contact.flags & (cfDeleted | cfLocalComment)))
        return false;
    ColumnLine line;
    line.put<6>(0, contact.when.date);
    line.put<4>(7, contact.when.time);
    line.put(12, log->band, 4);
    line.put<3>(17, contact.mode);
    // The call column stays blank, which is how the reader tells a comment record from a contact;
    // width is not applied here.
    if (contact.flags & cfAdjudicatorComment) {
        line.put(93, "COMMENT", 7);
        line.put<60>(101, contact.comments);
        line.appendTo(out, commentLineWidth);
        return true;
    }
    putExchange<15>(line, contact, {21, 37, 41, 46, 50}, log->includeSerial);
    if (contact.multCount != 0)
        line.putNumber(55, 3, contact.multCount);
    // A 0 here without "Duplicate" in the remark reads back as non-scoring.
    line.putNumber(59, 5, claimedPoints(contact, *log));
    line.put<6>(65, contact.op1);
    putLocator(line, 72, contact, log->allowMicrowaveLocs);
    if (contact.newSquare)
        line.put(79, 'M');
    if (contact.district)
        line.put(81, contact.district->code, 3);
    if (contact.newDistrict)
        line.put(85, 'M');
    if (contact.country)
        line.putRight(87, 3, contact.country->prefix);
    if (contact.newCountry)
        line.put(91, 'M');
    putRsgbRemark(line.field(93, 80), contact);
    // A negative width becomes 0; cast directly, it would turn into a huge unsigned length.
    line.appendTo(out, std::size_t(std::max(width, 0)));
    return true;
}

int writeRsgbLog(contest& log, int handle)
{
    std::string templateName = coverSheetTemplateName(log);
    std::string templateText;
    // Read before the writer exists, so a template that cannot be read returns -1 with nothing
    // written through it.
    if (!readNamedInput(templateName, "RSGB cover sheet defaults file", templateText))
        return -1;
    std::istringstream in(templateText);
    writer out(handle);
    writeCoverSheet(in, out, coverSheetValues(log));
    forEachListedContact(log, [&out](const log_contact& c) {
        // A skipped contact leaves the text untouched, so it must get neither a line end nor a
        // recordDone call.
        if (appendRsgbLine(c, out.text(), rsgbWidth)) {
            out.text() += "\r\n";
            out.recordDone();
        }
    });
    return 0;
}
