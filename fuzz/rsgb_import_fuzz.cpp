// Imports arbitrary bytes as an RSGB log into a new contest file through the import driver:
// never a crash nor a read past a buffer, and whatever was read is stored as contacts numbered
// in file order; the same whether its lines are read on a thread of their own or not.
#include "exchange/import_formats.h"
#include "exchange/rsgb/rsgb_import.h"
#include "import_target.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ImportTarget target("tavrin_rsgb_import_fuzz");
    target.import(*importFormatOfKind(2), fuzz::text(data, size));
    target.check();
    checkReadApart("tavrin_rsgb_import_fuzz_apart", [&](ImportRecords& records, std::size_t least) {
        readRsgbLog(fuzz::text(data, size), records, least);
    });
    return 0;
}
