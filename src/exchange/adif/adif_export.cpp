// The ADIF file (.ADI): a short free-text header, then one record per contact on one line.

#include "base/text.h"
#include "exchange/adif/adif_tables.h"
#include "exchange/export_walk.h"
#include "exchange/export_writers.h"
#include "exchange/report.h"
#include "log/contest.h"
#include "mults/mult_entries.h"


std::string log_contact::adifRecord() const
{
    const contest* log = owner;
    if (!log || blockNo == -1 || (flags & (cfDeleted | cfLocalComment)))
        return {};
    std::string record = adifField("QSO_DATE", when.century() + when.dateText(false)) +
                         adifField("TIME_ON", when.timeText(false)) + adifField("BAND", adifBand(log->band)) +
                         adifField("MODE", adifMode(mode));
    if (flags & cfAdjudicatorComment)
        return record + adifField("COMMENT", comments);
    int points = claimedPoints(*this, *log);
    return record + adifField("CALL", callText) + adifField("RST_SENT", rstSent) +
           adifField("STX", serialSent) + adifField("RST_RCVD", rstRcvd) + adifField("SRX", serialRcvd) +
           adifField("GRIDSQUARE", locValue.loc) + adifField("QTH", district ? district->code : qth) +
           adifField("TX_PWR", log->power) + adifField("COMMENT", comments) + adifField("OPERATOR", op1) +
           adifField("QSO_PTS", points) + adifField("QSO_COMPL", points != 0 ? "YES" : "NO");
}

int writeAdif(contest& log, int handle)
{
    writer out(handle);
    out.writeBytes("Exported by Tavrin VHF contest logging system\r\n\r\nFrom file " + log.fileName +
                   "\r\n\r\n<EOH>\r\n");
    for (int i = 0; i < log.contactTotal(); ++i) {
        prefetchContact(log, i);
        std::string record = log.contactAt(i)->adifRecord();
        if (!record.empty())
            out.writeBytes(record + "<EOR>\r\n");
    }
    return 0;
}
