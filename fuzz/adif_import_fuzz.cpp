// Imports arbitrary bytes as an ADIF file into a new contest file: never a crash nor a read
// past a buffer, and whatever was read is stored as contacts numbered in file order.
#include "exchange/adif/adif_import.h"
#include "import_target.h"

#include <cstdint>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ImportTarget target("tavrin_adif_import_fuzz");
    const fuzz::InputFile source("tavrin_adif_import_fuzz", ".adi", data, size);
    std::istringstream unused;
    // District multipliers on makes OPT_EXCH reach the contacts too.
    target.log.districtMult = size % 2 == 1;
    readAdifInto(target.log, unused, source.path());
    target.check();
    return 0;
}
