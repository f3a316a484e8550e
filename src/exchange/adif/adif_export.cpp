// The ADIF file (.ADI): a short free-text header, then one record per contact on one line.

#include "exchange/adif/adif_export.h"
#include "base/text.h"
#include "exchange/adif/adif_tables.h"
#include "exchange/export_walk.h"
#include "exchange/export_writers.h"
#include "exchange/report.h"
#include "log/contest.h"
#include "mults/mult_entries.h"

bool appendAdifRecord(std::string& record, const log_contact& contact)
{
    const contest* log = contact.owner;
    // Every refusal comes before the first append, so a false result leaves record untouched and
    // writeAdif has nothing to take back.
    if (!log || contact.blockNo == -1 || (contact.flags & (cfDeleted | cfLocalComment)))
        return false;
    appendAdifField(record, "QSO_DATE", contact.when.longDateText());
    appendAdifField(record, "TIME_ON", contact.when.time);
    appendAdifField(record, "BAND", adifBand(log->band));
    appendAdifField(record, "MODE", adifMode(contact.mode));
    // Such a comment ends here without a CALL field, and that absence is how the import recognises
    // it.
    if (contact.flags & cfAdjudicatorComment) {
        appendAdifField(record, "COMMENT", contact.comments);
        return true;
    }
    // Worked out once for two fields: a contact worth 0 is written with QSO_PTS 0 and QSO_COMPL
    // "NO".
    int points = claimedPoints(contact, *log);
    appendAdifField(record, "CALL", contact.callText);
    appendAdifField(record, "RST_SENT", contact.rstSent);
    appendAdifField(record, "STX", contact.serialSent);
    appendAdifField(record, "RST_RCVD", contact.rstRcvd);
    appendAdifField(record, "SRX", contact.serialRcvd);
    appendAdifField(record, "GRIDSQUARE", contact.locValue.loc);
    // The code of a recognised district goes before the QTH text held in the contact.
    appendAdifField(record, "QTH",
                    contact.district ? std::string_view(contact.district->code) : std::string_view(contact.qth));
    appendAdifField(record, "TX_PWR", log->power);
    appendAdifField(record, "COMMENT", contact.comments);
    appendAdifField(record, "OPERATOR", contact.op1);
    appendAdifField(record, "QSO_PTS", points);
    appendAdifField(record, "QSO_COMPL", points != 0 ? "YES" : "NO");
    return true;
}

int writeAdif(contest& log, int handle)
{
    writer out(handle);
    // The text must not begin with "<": TADIFImport takes a file that does as having no header.
    // Otherwise it reads up to the first "<" and skips that tag.
    out.writeBytes("Exported by Tavrin VHF contest logging system\r\n\r\nFrom file " + log.fileName +
                   "\r\n\r\n<EOH>\r\n");
    for (int i = 0; i < log.contactTotal(); ++i) {
        prefetchContact(log, i);
        // The record is built directly in the writer's text, so the end mark and recordDone follow
        // only when something was appended.
        if (appendAdifRecord(out.text(), *log.contactAt(i))) {
            out.text() += "<EOR>\r\n";
            out.recordDone();
        }
    }
    return 0;
}
