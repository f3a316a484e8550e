#include "exchange/adif/adif_import.h"

#include "base/leading_number.h"
#include "base/text.h"
#include "config/trace_log.h"
#include "exchange/import_driver.h"
#include "log/contest.h"

namespace {

std::string_view lastChars(std::string_view text, std::size_t count)
{
    return text.size() > count ? text.substr(text.size() - count) : text;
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
    pendingContact = records_.blank();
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
    if (!fault_.empty()) {
        records_.leaveOut(record_, fault_);
        fault_.clear();
    } else {
        records_.take(pendingContact, record_, dateAsRead_);
    }
    dateAsRead_.clear();
    // A contact not stored (the file full, a failed save) must not lend its fields to the next.
    pendingContact = records_.blank();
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
