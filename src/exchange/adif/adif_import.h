#pragma once
// The ADIF import: the events of TADIFImport turned into the contacts of a new contest. Each
// record's fields are written into a pending contact, which is stored and scored at its end of
// record; the block numbers follow the records' order.

#include "exchange/adif/adif_reader.h"

#include <memory>
#include <string>
#include <string_view>

class ImportRecords;
class RecordSink;
class log_contact;
struct RecordAsRead;

// The field names the import gives a meaning to, and the station's own that the entry details
// take; every other is ignored.
enum class AdifName : unsigned char {
    other,
    qsoDate,
    timeOn,
    call,
    rstSent,
    rstRcvd,
    srx,
    stx,
    gridsquare,
    points,
    qth,
    optExch,
    operatorName,
    comment,
    mode,
    submode,
    stxString,
    srxString,
    band,
    freq,
    stationCallsign,
    myGridsquare,
};
// The meaning of an upper-cased field name.
AdifName adifNameOf(std::string_view name);

// Whether a record keeps nothing a contest can take: no call, and no comment for the adjudicator
// either (the texts as the contact holds them).
bool adifRecordEmpty(std::string_view call, std::string_view comments);

// The fields of one record that are settled only at its end: the mode from MODE and SUBMODE,
// the serials of STX_STRING and SRX_STRING, taken only when STX and SRX are absent, and the
// band (BAND, else FREQ) the record is stored by.
struct AdifRecordExtras {
    std::string mode, submode, stxString, srxString, band, freq;
    bool hasStx = false, hasSrx = false;

    void take(AdifName name, std::string_view content);
    void applyTo(log_contact& contact);
    // Blank again for the next record, keeping the room the texts took.
    void clear();
    // The record's band as the file writes it; empty when it gives none.
    std::string_view bandText() const { return band.empty() ? freq : band; }

private:
    // The contest mode of the last MODE and SUBMODE worked out: records mostly repeat them.
    std::string lastMode_, lastSubmode_, lastContestMode_;
    bool modeWorkedOut_ = false;
};

class ADIFContestImport : public ADIFImportHandler {
public:
    explicit ADIFContestImport(ImportRecords& records);
    ~ADIFContestImport() override;

    void OnErrorFileOpen(std::string_view Filename) override;
    bool OnFileOpen(std::string_view Filename) override;
    bool OnHeader(std::string_view Header) override;
    bool OnFieldDecode(std::string_view Fieldname, int FieldLength, std::string_view FieldType,
                       std::string_view FieldContent) override;
    bool OnEndOfRecord() override;
    bool OnFieldPastEnd(std::string_view Fieldname, int FieldLength) override;
    void OnEndOfFile(std::string_view Filename) override;
    // A field of the record being read whose name is looked up already, as OnFieldDecode takes
    // it (without a trace): for a reading kept from before.
    void takeField(AdifName name, std::string_view content);

    // The records read are handed to sink instead of being stored, for a reading whose records
    // another thread stores.
    void storeThrough(RecordSink& sink) { sink_ = &sink; }

private:
    ImportRecords& records_;
    RecordSink* sink_;                           // where the records read go: records_ itself, or batches
    std::unique_ptr<log_contact> pendingContact; // the record being read; blank again at its end
    int record_ = 0;                             // records ended so far
    std::string fault_;                          // why the record being read cannot be taken
    std::string dateAsRead_;                     // its QSO_DATE with the century the contact drops
    AdifRecordExtras extras_;                    // of the record being read
};

// Writes one ADIF field into a contact (the names the import maps; every other is ignored, or
// settled at the record's end by AdifRecordExtras).
// districtMult: whether OPT_EXCH carries the QTH.
void applyAdifField(log_contact& contact, std::string_view name, std::string_view content, bool districtMult);
void applyAdifField(log_contact& contact, AdifName name, std::string_view content, bool districtMult);

// Hands the records of the ADIF bytes to records; a record with a field whose length runs
// past the end of the file is left out and named by its number.
void readAdifInto(std::string_view bytes, ImportRecords& records);
