/*
 * Passes the header step and the record step of an import straight to the EDI importer's matching
 * halves.
 */
#include "exchange/edi/edi_import_source.h"

#include "exchange/edi/edi_import.h"
#include "exchange/import_driver.h"

void readEdiDetails(contest& target, std::string_view bytes)
{
    importEdiHeader(bytes, target);
}

void readEdiInto(std::string_view bytes, ImportRecords& records)
{
    importEdiRecords(bytes, records);
}
