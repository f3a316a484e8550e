// The ADIF file (.ADI): a short free-text header, then one record per contact on one line.

#include "exchange/adif/adif_export.h"
#include "base/number_text.h"
#include "base/text.h"
#include "exchange/adif/adif_tables.h"
#include "exchange/column_line.h"
#include "exchange/export_walk.h"
#include "exchange/export_writers.h"
#include "exchange/report.h"
#include "log/contest.h"
#include "mults/mult_entries.h"

#include <charconv>

namespace {

// What every record of a contest shares, found once for the whole file.
struct ContestValues {
    std::string_view band;  // ADIF's name of the contest's band
    std::string_view power; // as the contest holds it
    // The contact mode last met and its ADIF name: contacts come in runs of one mode.
    std::string lastMode;
    std::string_view lastAdifMode;
    bool modeKnown = false;

    explicit ContestValues(const contest& log) : band(adifBand(log.band)), power(log.power) {}

    std::string_view modeOf(std::string_view mode)
    {
        if (!modeKnown || mode != lastMode) {
            lastMode = mode;
            lastAdifMode = adifMode(lastMode);
            modeKnown = true;
        }
        return lastAdifMode;
    }
};

// A record's fields gathered as views and written into the output at once: its length is known
// before a byte is copied, so the output grows once a record instead of five times a field.
class RecordFields {
public:
    // As appendAdifField writes it: nothing for an empty value.
    void add(std::string_view name, std::string_view value)
    {
        if (!value.empty())
            fields_[count_++] = {name.data(), name.size(), value.data(), value.size(), digitCount(value.size())};
    }

    void appendTo(std::string& out) const
    {
        std::size_t total = 0;
        for (std::size_t i = 0; i < count_; ++i)
            total += fields_[i].nameSize + fields_[i].valueSize + 3 + fields_[i].lengthDigits;
        const std::size_t start = out.size();
        out.resize(start + total);
        char* at = out.data() + start;
        for (std::size_t i = 0; i < count_; ++i) {
            const Field& field = fields_[i];
            *at++ = '<';
            at = copyShortText(at, {field.name, field.nameSize});
            *at++ = ':';
            at = std::to_chars(at, at + field.lengthDigits, field.valueSize).ptr;
            *at++ = '>';
            at = copyShortText(at, {field.value, field.valueSize});
        }
    }

private:
    static std::size_t digitCount(std::size_t n)
    {
        std::size_t digits = 1;
        for (; n >= 10; n /= 10)
            ++digits;
        return digits;
    }

    // Left unset until added: a record sets a dozen of them.
    struct Field {
        const char* name;
        std::size_t nameSize;
        const char* value;
        std::size_t valueSize;
        std::size_t lengthDigits; // of valueSize, as the tag writes it
    };
    Field fields_[16];
    std::size_t count_ = 0;
};

bool appendRecord(std::string& out, const log_contact& contact, ContestValues& shared)
{
    const contest* log = contact.owner;
    if (!log || contact.blockNo == -1 || (contact.flags & (cfDeleted | cfLocalComment)))
        return false;
    RecordFields record;
    char date[8];
    record.add("QSO_DATE", longDateOf(contact.when, date));
    record.add("TIME_ON", std::string_view(contact.when.time));
    record.add("BAND", shared.band);
    record.add("MODE", shared.modeOf(std::string_view(contact.mode)));
    if (contact.flags & cfAdjudicatorComment) {
        record.add("COMMENT", std::string_view(contact.comments));
        record.appendTo(out);
        return true;
    }
    const int points = claimedPoints(contact, *log);
    char digits[24];
    record.add("CALL", std::string_view(contact.callText));
    record.add("RST_SENT", std::string_view(contact.rstSent));
    record.add("STX", std::string_view(contact.serialSent));
    record.add("RST_RCVD", std::string_view(contact.rstRcvd));
    record.add("SRX", std::string_view(contact.serialRcvd));
    record.add("GRIDSQUARE", std::string_view(contact.locValue.loc));
    record.add("QTH", contact.district ? std::string_view(contact.district->code) : std::string_view(contact.qth));
    record.add("TX_PWR", shared.power);
    record.add("COMMENT", std::string_view(contact.comments));
    record.add("OPERATOR", std::string_view(contact.op1));
    record.add("QSO_PTS", decimalText(points, digits));
    record.add("QSO_COMPL", points != 0 ? "YES" : "NO");
    record.appendTo(out);
    return true;
}

} // namespace

bool appendAdifRecord(std::string& record, const log_contact& contact)
{
    if (!contact.owner)
        return false;
    ContestValues shared(*contact.owner);
    return appendRecord(record, contact, shared);
}

int writeAdif(contest& log, int handle)
{
    writer out(handle);
    out.writeBytes("Exported by Tavrin VHF contest logging system\r\n\r\nFrom file " + log.fileName +
                   "\r\n\r\n<EOH>\r\n");
    ContestValues shared(log);
    for (int i = 0; i < log.contactTotal(); ++i) {
        prefetchContact(log, i);
        if (appendRecord(out.text(), *log.contactAt(i), shared)) {
            out.text() += "<EOR>\r\n";
            out.recordDone();
        }
    }
    return 0;
}
