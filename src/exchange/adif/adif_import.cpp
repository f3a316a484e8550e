#include "exchange/adif/adif_import.h"

#include "base/leading_number.h"
#include "base/messages.h"
#include "base/text.h"
#include "config/trace_log.h"
#include "exchange/import_store.h"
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

ADIFContestImport::ADIFContestImport(contest& target) : importContest(&target) {}

ADIFContestImport::~ADIFContestImport() = default;

void ADIFContestImport::OnErrorFileOpen(std::string_view Filename)
{
    pendingContact.reset();
    importContest = nullptr;
    showMessage("ADIF import open failure on file " + std::string(Filename));
}

bool ADIFContestImport::OnFileOpen(std::string_view)
{
    return true;
}

bool ADIFContestImport::OnHeader(std::string_view)
{
    // The reader reports an empty header for a file without one, so such a file is read too.
    if (importContest)
        pendingContact = std::make_unique<log_contact>(*importContest);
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
        applyAdifField(*pendingContact, Fieldname, FieldContent, importContest->districtMult);
    }
    if (tracing)
        traceLine("Fieldname " + std::string(Fieldname) + " length " + std::to_string(FieldLength) + " type " +
                  std::string(FieldType) + " content " + std::string(FieldContent));
    return true;
}

bool ADIFContestImport::OnEndOfRecord()
{
    if (!pendingContact)
        return true;
    if (importContest->appendContact(pendingContact)) {
        pendingContact = std::make_unique<log_contact>(*importContest);
        return true;
    }
    if (importContest->isFull())
        return false;
    // The next record is written into the same pending contact.
    showMessage("Failure while saving contact");
    return true;
}

void ADIFContestImport::OnEndOfFile(std::string_view)
{
}

void readAdifInto(contest& target, std::istream&, const std::string& path)
{
    TADIFImport reader;
    reader.Filename = path;
    ImportWrites writes(target);
    ADIFContestImport import(target);
    reader.Execute(import);
}
