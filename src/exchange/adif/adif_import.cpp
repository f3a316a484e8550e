/*
 * Turns the bytes of an ADIF log into contacts of a contest, one record at a time. The reader
 * calls the handler for each event; a field's name is looked up once, and the field is then
 * written straight into the pending contact, kept in the extras until the record ends, or both.
 * The end of a record settles what depends on several fields, such as mode and serials, and hands
 * the contact to the import's records or reports why it was left out. A new pending contact is
 * then made, so the state gathered for one record must be emptied before the next begins.
 */
#include "exchange/adif/adif_import.h"

#include "base/leading_number.h"
#include "base/text.h"
#include "config/trace_log.h"
#include "exchange/adif/adif_tables.h"
#include "exchange/import_driver.h"
#include "log/contact_widths.h"
#include "log/contest.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

std::string_view lastChars(std::string_view text, std::size_t count)
{
    return text.size() > count ? text.substr(text.size() - count) : text;
}

// The first two words of a text, split at spaces and tabs; count says how many it has (at most 2).
struct LeadingWords {
    // Views into the text that was split, so they are good only as long as it is; a word that is
    // missing stays empty.
    std::string_view first, second;
    int count = 0;
};

// "001 IO91WM" gives "001" from 0 to 3, then skips the space and gives "IO91WM" from 4 to the end,
// count 2. A third word is ignored, and a blank text gives count 0.
LeadingWords leadingWords(std::string_view text)
{
    LeadingWords found;
    std::string_view* into[] = {&found.first, &found.second};
    std::size_t at = 0;
    while (found.count < 2) {
        at = text.find_first_not_of(" \t", at);
        if (at == std::string_view::npos)
            break;
        // The last word has no separator after it: find_first_of then gives npos, which min turns
        // into the length of the text.
        const std::size_t end = std::min(text.find_first_of(" \t", at), text.size());
        *into[found.count++] = text.substr(at, end - at);
        at = end;
    }
    return found;
}

int pointsValue(std::string_view content)
{
    std::string text;
    assignTrimmed(text, content, 6);
    return leadingInt(text);
}

} // namespace

// The match is exact, so the name must be in upper case already. Several names can share one
// meaning (NO_RCVD and SRX, QSO_PTS and POINTS), and every name not listed gives other.
AdifName adifNameOf(std::string_view name)
{
    // Switched on the length first, so that each name is compared with those of its length alone,
    // and each in one or two loads of a known size.
    auto is = [&name]<std::size_t size>(const char(&text)[size]) {
        // The array size counts the literal's closing NUL, hence size - 1. Nothing here checks the
        // length of name, so a literal must stand under the case of its own length, or the
        // comparison could read past the end of name.
        return std::memcmp(name.data(), text, size - 1) == 0;
    };
    switch (name.size()) {
    case 3:
        return is("SRX") ? AdifName::srx : is("STX") ? AdifName::stx : is("QTH") ? AdifName::qth : AdifName::other;
    case 4:
        return is("CALL")   ? AdifName::call
               : is("BAND") ? AdifName::band
               : is("FREQ") ? AdifName::freq
               : is("MODE") ? AdifName::mode
                            : AdifName::other;
    case 6:
        return is("POINTS") ? AdifName::points : AdifName::other;
    case 7:
        return is("TIME_ON")   ? AdifName::timeOn
               : is("SUBMODE") ? AdifName::submode
               : is("NO_RCVD") ? AdifName::srx
               : is("NO_SENT") ? AdifName::stx
               : is("QSO_PTS") ? AdifName::points
               : is("COMMENT") ? AdifName::comment
                               : AdifName::other;
    case 8:
        return is("QSO_DATE")   ? AdifName::qsoDate
               : is("RST_SENT") ? AdifName::rstSent
               : is("RST_RCVD") ? AdifName::rstRcvd
               : is("OPT_EXCH") ? AdifName::optExch
               : is("OPERATOR") ? AdifName::operatorName
                                : AdifName::other;
    case 10:
        return is("GRIDSQUARE")   ? AdifName::gridsquare
               : is("STX_STRING") ? AdifName::stxString
               : is("SRX_STRING") ? AdifName::srxString
                                  : AdifName::other;
    case 13:
        return is("MY_GRIDSQUARE") ? AdifName::myGridsquare : AdifName::other;
    case 16:
        return is("STATION_CALLSIGN") ? AdifName::stationCallsign : AdifName::other;
    default:
        return AdifName::other;
    }
}

// The band survey in adif_details.cpp makes the same test on its own. The two must agree, or the
// survey would note bands of records that the import leaves out.
bool adifRecordEmpty(std::string_view call, std::string_view comments)
{
    return trimBothView(call).empty() && trimBothView(comments).empty();
}

void applyAdifField(log_contact& contact, std::string_view name, std::string_view content, bool districtMult)
{
    applyAdifField(contact, adifNameOf(name), content, districtMult);
}

// Handles the fields that can be written without knowing the rest of the record. Modes, the serial
// strings and the band fall to the default, since AdifRecordExtras collects them; for STX and SRX
// the value is set here and only their presence is noted there.
void applyAdifField(log_contact& contact, AdifName name, std::string_view content, bool districtMult)
{
    switch (name) {
    // Only a text of exactly 8 characters loses its century: "20240317" becomes "240317". Any
    // other length is passed on whole.
    case AdifName::qsoDate:
        // YYYYMMDD: the contact keeps yymmdd.
        contact.when.setDate(content.size() == 8 ? lastChars(content, 6) : content, false);
        break;
    case AdifName::timeOn:
        contact.when.setTime(content, false);
        break;
    case AdifName::call:
        contact.setCall(trimmedWindow(content, contact_width::wCall));
        break;
    case AdifName::rstSent:
        assignTrimmed(contact.rstSent, content, 3);
        break;
    case AdifName::rstRcvd:
        assignTrimmed(contact.rstRcvd, content, 3);
        break;
    case AdifName::srx:
        assignTrimmed(contact.serialRcvd, content, 4);
        break;
    case AdifName::stx:
        assignTrimmed(contact.serialSent, content, 4);
        break;
    case AdifName::gridsquare:
        assignTrimmed(contact.locValue.loc, content, 6);
        break;
    case AdifName::points:
        contact.score = pointsValue(content);
        // A points field that comes to 0 marks the contact as non-scoring; a record with no points
        // field does not get the flag here.
        if (contact.score == 0)
            contact.flags |= cfNonScoring;
        break;
    case AdifName::optExch:
        // OPT_EXCH and QTH fill the same member, so when the contest has district multipliers the
        // later of the two in the record stands.
        if (districtMult)
            assignTrimmed(contact.qth, content, 27);
        break;
    case AdifName::qth:
        assignTrimmed(contact.qth, content, 27);
        break;
    case AdifName::operatorName:
        contact.op1 = upperCase(trimmedWindow(content, 10));
        break;
    case AdifName::comment:
        assignTrimmed(contact.comments, content, contact_width::wComments);
        break;
    default:
        break;
    }
}

// The texts are held until the end of the record because fields may come in any order, and a
// serial string matters only if the plain serial field never came.
void AdifRecordExtras::take(AdifName name, std::string_view content)
{
    switch (name) {
    case AdifName::mode:
        mode = content;
        break;
    case AdifName::submode:
        submode = content;
        break;
    case AdifName::stx:
        // Presence alone counts: even a blank STX keeps STX_STRING from being used.
        hasStx = true;
        break;
    case AdifName::srx:
        hasSrx = true;
        break;
    case AdifName::stxString:
        stxString = content;
        break;
    case AdifName::srxString:
        srxString = content;
        break;
    case AdifName::band:
        band = content;
        break;
    case AdifName::freq:
        freq = content;
        break;
    default:
        break;
    }
}

// Must run after the record's last field and before clear, as it fills in only what the fields
// themselves did not settle.
void AdifRecordExtras::applyTo(log_contact& contact)
{
    if (!mode.empty() || !submode.empty()) {
        // The last pair of mode and submode is remembered, so a run of records in one mode is
        // worked out once. A record with neither field leaves the contact's mode alone.
        if (!modeWorkedOut_ || mode != lastMode_ || submode != lastSubmode_) {
            lastMode_ = mode;
            lastSubmode_ = submode;
            lastContestMode_ = contestModeOfAdif(mode, submode).substr(0, 3);
            modeWorkedOut_ = true;
        }
        contact.mode = lastContestMode_;
    }
    // VHF loggers put the serial and the locator in one text: "001 IO91WM".
    // Without a sent serial in the record the contact has none, rather than one made up.
    if (!hasStx)
        assignTrimmed(contact.serialSent, leadingWords(stxString).first, 4);
    // With "001 IO91WM" the serial becomes 001 and the locator IO91WM, unless GRIDSQUARE gave a
    // locator already. When SRX is present the whole string is passed over, its locator included.
    if (!hasSrx) {
        const LeadingWords received = leadingWords(srxString);
        if (received.count > 0) {
            assignTrimmed(contact.serialRcvd, received.first, 4);
            if (received.count > 1 && trimBothView(contact.locValue.loc).empty())
                assignTrimmed(contact.locValue.loc, upperCase(received.second), 6);
        }
    }
}

// The remembered mode is not emptied, so the next record can reuse it; it cannot leak into a
// record without a mode, because applyTo looks at mode and submode first.
void AdifRecordExtras::clear()
{
    for (std::string* text : {&mode, &submode, &stxString, &srxString, &band, &freq})
        text->clear();
    hasStx = hasSrx = false;
}

// Both members refer to the same object, which is not owned and must outlive the import: records_
// supplies contacts and the target contest, sink_ receives the outcome of each record.
ADIFContestImport::ADIFContestImport(ImportRecords& records) : records_(records), sink_(&records)
{
}

ADIFContestImport::~ADIFContestImport() = default;

void ADIFContestImport::OnErrorFileOpen(std::string_view)
{
}

bool ADIFContestImport::OnFileOpen(std::string_view)
{
    return true;
}

bool ADIFContestImport::OnHeader(std::string_view)
{
    // The reader reports an empty header for a file without one, so such a file is read too.
    records_.renew(pendingContact);
    return true;
}

bool ADIFContestImport::OnFieldDecode(std::string_view Fieldname, int FieldLength, std::string_view FieldType,
                                      std::string_view FieldContent)
{
    // Asked once per field, so that the trace texts are not even put together while no stream is
    // attached.
    const bool tracing = traceLog().stream() != nullptr;
    if (pendingContact) {
        if (tracing)
            traceLine("In QSO");
        // The reader reports names upper-cased already.
        takeField(adifNameOf(Fieldname), FieldContent);
    }
    if (tracing)
        traceLine("Fieldname " + std::string(Fieldname) + " length " + std::to_string(FieldLength) + " type " +
                  std::string(FieldType) + " content " + std::string(FieldContent));
    return true;
}

void ADIFContestImport::takeField(AdifName name, std::string_view content)
{
    // A field the import gives no meaning to (most of a logbook's) costs only its lookup.
    if (name == AdifName::other)
        return;
    applyAdifField(*pendingContact, name, content, records_.target().districtMult);
    // The contact keeps a shortened date, so the text as the file had it is saved for the sink.
    if (name == AdifName::qsoDate)
        dateAsRead_ = content;
    extras_.take(name, content);
}

bool ADIFContestImport::OnFieldPastEnd(std::string_view Fieldname, int FieldLength)
{
    // The first such field names the fault; later ones in the same record do not replace it.
    if (pendingContact && fault_.empty())
        fault_ = std::string(Fieldname) + " length " + std::to_string(FieldLength) + " runs past the end of the file";
    return true;
}

bool ADIFContestImport::OnEndOfRecord()
{
    if (!pendingContact)
        return true;
    // Records left out are counted too, so the number is the record's place in the file.
    ++record_;
    extras_.applyTo(*pendingContact);
    // A record without a call holds a comment for the adjudicator (so the ADIF export writes
    // one), or nothing a contest can keep.
    if (trimBothView(pendingContact->callText).empty() && fault_.empty()) {
        // A blank call with a comment makes an adjudicator's comment; with both blank the record
        // is left out as "no call". An earlier fault skips this test and keeps its own text.
        if (adifRecordEmpty(pendingContact->callText, pendingContact->comments))
            fault_ = "no call";
        else
            pendingContact->flags |= cfAdjudicatorComment;
    }
    // Has to be built before the extras and the date are cleared below.
    const RecordAsRead as{extras_.bandText(), dateAsRead_};
    if (fault_.empty())
        sink_->take(*pendingContact, record_, as, pendingContact->score > 0);
    else
        sink_->leaveOut(record_, fault_);
    fault_.clear();
    extras_.clear();
    dateAsRead_.clear();
    // A contact not stored (the file full, a failed save) must not lend its fields to the next.
    records_.renew(pendingContact);
    return true;
}

// The unfinished record was never counted, hence the + 1: after 12 complete records it is reported
// as 13. Faults of finished records were cleared at their end, so none is reported twice.
void ADIFContestImport::OnEndOfFile(std::string_view)
{
    // A record cut short by its field's length never reaches its end of record.
    if (!fault_.empty())
        sink_->leaveOut(record_ + 1, fault_);
}

// The handler lives for one call, so record numbers and the remembered mode start afresh with each
// file.
void readAdifInto(std::string_view bytes, ImportRecords& records)
{
    TADIFImport reader;
    ADIFContestImport import(records);
    reader.Execute(bytes, import);
}
