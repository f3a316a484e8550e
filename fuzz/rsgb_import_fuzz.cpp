// Imports arbitrary bytes as an RSGB log into a new contest file: never a crash nor a read
// past a buffer, and whatever was read is stored as contacts numbered in file order.
#include "exchange/rsgb/rsgb_import.h"
#include "import_target.h"

#include <cstdint>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ImportTarget target("tavrin_rsgb_import_fuzz");
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    readRsgbLog(target.log, in);
    target.check();
    return 0;
}
