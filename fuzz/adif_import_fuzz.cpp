// Imports arbitrary bytes as an ADIF file into a new contest file through the import driver:
// never a crash nor a read past a buffer, and whatever was read is stored as contacts numbered
// in file order.
#include "exchange/import_formats.h"
#include "import_target.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ImportTarget target("tavrin_adif_import_fuzz");
    // District multipliers on makes OPT_EXCH reach the contacts too.
    target.log.districtMult = size % 2 == 1;
    target.import(*importFormatOfKind(7), fuzz::text(data, size));
    target.check();
    return 0;
}
