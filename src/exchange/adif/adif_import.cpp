#include "exchange/adif/adif_import.h"

#include "base/leading_number.h"
#include "base/text.h"
#include "config/trace_log.h"
#include "exchange/adif/adif_tables.h"
#include "exchange/import_driver.h"
#include "log/contest.h"

#include <vector>

namespace {

std::string_view lastChars(std::string_view text, std::size_t count)
{
    return text.size() > count ? text.substr(text.size() - count) : text;
}

std::vector<std::string> words(std::string_view text)
{
    std::vector<std::string> found;
    std::string word;
    for (char c : std::string(text) + " ") {
        if (c == ' ' || c == '\t') {
            if (!word.empty())
                found.push_back(word);
            word.clear();
        } else {
            word += c;
        }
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

void applyAdifField(log_contact& contact, std::string_view name, std::string_view content, bool districtMult)
{
    if (name == "QSO_DATE") {
        // YYYYMMDD: the contact keeps yymmdd.
        contact.when.setDate(content.size() == 8 ? lastChars(content, 6) : content, false);
    } else if (name == "TIME_ON") {
        contact.when.setTime(content, false);
    } else if (name == "CALL") {
        std::string call;
        assignTrimmed(call, content, 15);
        contact.setCall(call);
    } else if (name == "RST_SENT") {
        assignTrimmed(contact.rstSent, content, 3);
    } else if (name == "RST_RCVD") {
        assignTrimmed(contact.rstRcvd, content, 3);
    } else if (name == "SRX" || name == "NO_RCVD") {
        assignTrimmed(contact.serialRcvd, content, 4);
    } else if (name == "STX" || name == "NO_SENT") {
        assignTrimmed(contact.serialSent, content, 4);
    } else if (name == "GRIDSQUARE") {
        assignTrimmed(contact.locValue.loc, content, 6);
    } else if (name == "QSO_PTS" || name == "POINTS") {
        contact.score = pointsValue(content);
        if (contact.score == 0)
            contact.flags |= cfNonScoring;
    } else if (name == "QTH" || (name == "OPT_EXCH" && districtMult)) {
        assignTrimmed(contact.qth, content, 27);
    } else if (name == "OPERATOR") {
        std::string op;
        assignTrimmed(op, content, 10);
        contact.op1 = upperCase(op);
    } else if (name == "COMMENT") {
        assignTrimmed(contact.comments, content, 27);
    }
}

void AdifRecordExtras::take(std::string_view name, std::string_view content)
{
    if (name == "MODE")
        mode = content;
    else if (name == "SUBMODE")
        submode = content;
    else if (name == "STX" || name == "NO_SENT")
        hasStx = true;
    else if (name == "SRX" || name == "NO_RCVD")
        hasSrx = true;
    else if (name == "STX_STRING")
        stxString = content;
    else if (name == "SRX_STRING")
        srxString = content;
    else if (name == "BAND")
        band = content;
    else if (name == "FREQ")
        freq = content;
}

void AdifRecordExtras::applyTo(log_contact& contact) const
{
    if (!mode.empty() || !submode.empty())
        contact.mode = contestModeOfAdif(mode, submode).substr(0, 3);
    // VHF loggers put the serial and the locator in one text: "001 IO91WM".
    std::vector<std::string> sent = words(stxString), received = words(srxString);
    // Without a sent serial in the record the contact has none, rather than one made up.
    if (!hasStx)
        assignTrimmed(contact.serialSent, sent.empty() ? std::string() : sent[0], 4);
    if (!hasSrx && !received.empty()) {
        assignTrimmed(contact.serialRcvd, received[0], 4);
        if (received.size() > 1 && trimBothView(contact.locValue.loc).empty())
            assignTrimmed(contact.locValue.loc, upperCase(received[1]), 6);
    }
}

ADIFContestImport::ADIFContestImport(ImportRecords& records) : records_(records)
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
    const bool tracing = traceLog().stream() != nullptr;
    if (pendingContact) {
        if (tracing)
            traceLine("In QSO");
        // The reader reports names upper-cased already.
        applyAdifField(*pendingContact, Fieldname, FieldContent, records_.target().districtMult);
        if (Fieldname == "QSO_DATE")
            dateAsRead_ = FieldContent;
        extras_.take(Fieldname, FieldContent);
    }
    if (tracing)
        traceLine("Fieldname " + std::string(Fieldname) + " length " + std::to_string(FieldLength) + " type " +
                  std::string(FieldType) + " content " + std::string(FieldContent));
    return true;
}

bool ADIFContestImport::OnFieldPastEnd(std::string_view Fieldname, int FieldLength)
{
    if (pendingContact && fault_.empty())
        fault_ = std::string(Fieldname) + " length " + std::to_string(FieldLength) + " runs past the end of the file";
    return true;
}

bool ADIFContestImport::OnEndOfRecord()
{
    if (!pendingContact)
        return true;
    ++record_;
    extras_.applyTo(*pendingContact);
    const std::string band = extras_.bandText();
    extras_ = {};
    const bool callLess = trimBothView(pendingContact->callText).empty();
    // A record without a call holds a comment for the adjudicator (so the ADIF export writes
    // one), or nothing a contest can keep.
    if (callLess && fault_.empty()) {
        if (trimBothView(pendingContact->comments).empty())
            fault_ = "no call";
        else
            pendingContact->flags |= cfAdjudicatorComment;
    }
    if (pendingContact->score > 0)
        records_.keepNotDuplicate(*pendingContact);
    if (!fault_.empty()) {
        records_.leaveOut(record_, fault_);
        fault_.clear();
    } else {
        records_.take(*pendingContact, record_, {band, dateAsRead_});
    }
    dateAsRead_.clear();
    // A contact not stored (the file full, a failed save) must not lend its fields to the next.
    records_.renew(pendingContact);
    return true;
}

void ADIFContestImport::OnEndOfFile(std::string_view)
{
    // A record cut short by its field's length never reaches its end of record.
    if (!fault_.empty())
        records_.leaveOut(record_ + 1, fault_);
}

void readAdifInto(std::string_view bytes, ImportRecords& records)
{
    TADIFImport reader;
    ADIFContestImport import(records);
    reader.Execute(bytes, import);
}
