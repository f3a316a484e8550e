// Arbitrary bytes as a cover-sheet template, filled with values that are themselves cut from the
// input: every line and placeholder, however long or malformed, is written without a crash or a
// read past a buffer. The input is the template, then after a byte 0x01 the text values.
#include "exchange/rsgb/cover_sheet.h"
#include "fuzz_support.h"

#include <sstream>
#include <sys/mman.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input = fuzz::text(data, size);
    const std::size_t cut = std::min(input.find('\x01'), input.size());
    const std::string_view templateText = input.substr(0, cut);
    const std::string values = std::string(input.substr(std::min(cut + 1, input.size())));

    CoverSheetValues v;
    v.name = v.band = v.call = v.locator = v.qth = v.power = values;
    v.operators = {values, values + "/P", ""};
    v.qsoCount = static_cast<long>(size);
    v.score = -static_cast<long>(size) * 1000;
    v.mults = static_cast<int>(size % 3);
    v.hasBestDx = size % 2 == 1;
    v.dxCall = v.dxLoc = values;
    v.dxDistance = static_cast<long>(values.size());
    if (size % 4 < 2)
        v.setting = [&values](const std::string& key) { return key.size() % 2 ? values + key : std::string(); };

    const int handle = memfd_create("cover_sheet", 0);
    fuzz::check(handle >= 0, "no memory file for the cover sheet");
    {
        writer out(handle);
        std::istringstream in{std::string(templateText)};
        writeCoverSheet(in, out, v);
    }
    ::close(handle);
    for (std::size_t start = 0; start <= templateText.size();) {
        const std::size_t end = std::min(templateText.find('\n', start), templateText.size());
        const TemplateLine line = splitTemplateLine(templateText.substr(start, end - start));
        fuzz::check(line.text.size() <= 80 && line.key.size() <= 80 && line.rest.size() <= 80,
                    "a template line longer than its 80 characters");
        start = end + 1;
    }
    return 0;
}
