#pragma once
// The ADIF import: the events of TADIFImport turned into the contacts of a new contest. Each
// record's fields are written into a pending contact, which is stored and scored at its end of
// record; the block numbers follow the records' order.

#include "exchange/adif/adif_reader.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

class contest;
class log_contact;

class ADIFContestImport : public ADIFImportHandler {
public:
    explicit ADIFContestImport(contest& target);
    ~ADIFContestImport() override;

    void OnErrorFileOpen(std::string_view Filename) override;
    bool OnFileOpen(std::string_view Filename) override;
    bool OnHeader(std::string_view Header) override;
    bool OnFieldDecode(std::string_view Fieldname, int FieldLength, std::string_view FieldType,
                       std::string_view FieldContent) override;
    bool OnEndOfRecord() override;
    void OnEndOfFile(std::string_view Filename) override;

private:
    contest* importContest;                     // the new contest; dropped after an open failure
    std::unique_ptr<log_contact> pendingContact; // the record being read; discarded at the end
};

// Writes one ADIF field into a contact (the names the import maps; every other is ignored).
// districtMult: whether OPT_EXCH carries the QTH.
void applyAdifField(log_contact& contact, std::string_view name, std::string_view content, bool districtMult);

// Reads the ADIF file path into the new contest target. The stream is not read: the reader
// opens the file itself.
void readAdifInto(contest& target, std::istream& in, const std::string& path);
