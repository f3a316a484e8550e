// The ADIF file (.ADI): a short free-text header, then one record per contact on one line.

#include "exchange/adif/adif_export.h"
#include "base/text.h"
#include "exchange/adif/adif_tables.h"
#include "exchange/export_walk.h"
#include "exchange/export_writers.h"
#include "exchange/report.h"
#include "log/contest.h"
#include "mults/mult_entries.h"

std::string adifRecord(const log_contact& contact)
{
    const contest* log = contact.owner;
    if (!log || contact.blockNo == -1 || (contact.flags & (cfDeleted | cfLocalComment)))
        return {};
    std::string record = adifField("QSO_DATE", contact.when.century() + contact.when.dateText(false)) +
                         adifField("TIME_ON", contact.when.timeText(false)) + adifField("BAND", adifBand(log->band)) +
                         adifField("MODE", adifMode(contact.mode));
    if (contact.flags & cfAdjudicatorComment)
        return record + adifField("COMMENT", contact.comments);
    int points = claimedPoints(contact, *log);
    return record + adifField("CALL", contact.callText) + adifField("RST_SENT", contact.rstSent) +
           adifField("STX", contact.serialSent) + adifField("RST_RCVD", contact.rstRcvd) +
           adifField("SRX", contact.serialRcvd) + adifField("GRIDSQUARE", contact.locValue.loc) +
           adifField("QTH",
                     contact.district ? std::string_view(contact.district->code) : std::string_view(contact.qth)) +
           adifField("TX_PWR", log->power) + adifField("COMMENT", contact.comments) +
           adifField("OPERATOR", contact.op1) + adifField("QSO_PTS", points) +
           adifField("QSO_COMPL", points != 0 ? "YES" : "NO");
}

int writeAdif(contest& log, int handle)
{
    writer out(handle);
    out.writeBytes("Exported by Tavrin VHF contest logging system\r\n\r\nFrom file " + log.fileName +
                   "\r\n\r\n<EOH>\r\n");
    for (int i = 0; i < log.contactTotal(); ++i) {
        prefetchContact(log, i);
        std::string record = adifRecord(*log.contactAt(i));
        if (!record.empty())
            out.writeBytes(record + "<EOR>\r\n");
    }
    return 0;
}
