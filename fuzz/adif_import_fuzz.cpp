// Imports arbitrary bytes as an ADIF file into a new contest file through the import driver:
// never a crash nor a read past a buffer, and whatever was read is stored as contacts numbered
// in file order. The import of what a survey kept of the bytes makes the same file, and so does
// that of a survey read in parts at once, which finds the same bands and details, whether its
// records are read on a thread of their own or not.
#include "exchange/adif/adif_details.h"
#include "exchange/adif/adif_kept_records.h"
#include "exchange/import_driver.h"
#include "exchange/import_formats.h"
#include "import_target.h"
#include "log/contest.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace {

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ImportFormat& adif = *importFormatOfKind(7);
    const std::string_view bytes = fuzz::text(data, size);
    ImportTarget target("tavrin_adif_import_fuzz");
    // District multipliers on makes OPT_EXCH reach the contacts too.
    target.log.districtMult = size % 2 == 1;
    target.import(adif, bytes);
    target.check();

    contest details(ImportTarget::context());
    std::unique_ptr<SurveyedRecords> kept;
    const std::vector<std::string> bands = sourceBandsWithDetails(adif, bytes, details, &kept);
    ImportTarget replayed("tavrin_adif_import_fuzz_kept");
    replayed.log.districtMult = target.log.districtMult;
    fuzz::check(kept != nullptr, "the survey kept nothing");
    importRecords(adif, bytes, replayed.path(), replayed.log, {}, kept.get());
    target.log.closeFile();
    replayed.log.closeFile();
    fuzz::check(fileBytes(replayed.path()) == fileBytes(target.path()),
                "the import of what the survey kept differs from the import of the bytes");

    contest inParts(ImportTarget::context());
    std::unique_ptr<SurveyedRecords> partsKept;
    {
        ImportRecords records(inParts, ImportPass::survey);
        partsKept = surveyAdifInParts(bytes, records, inParts, 2 + size % 4, 1 + size % 13);
        fuzz::check(records.bands() == bands, "the survey in parts finds other bands");
    }
    fuzz::check(inParts.myCall == details.myCall && inParts.myLocator.loc == details.myLocator.loc &&
                    inParts.band == details.band,
                "the survey in parts finds other details");
    ImportTarget fromParts("tavrin_adif_import_fuzz_parts");
    fromParts.log.districtMult = target.log.districtMult;
    importRecords(adif, bytes, fromParts.path(), fromParts.log, {}, partsKept.get());
    fromParts.log.closeFile();
    fuzz::check(fileBytes(fromParts.path()) == fileBytes(target.path()),
                "the import of what the survey in parts kept differs from the import of the bytes");
    checkReadApart("tavrin_adif_import_fuzz_apart", [&](ImportRecords& records, std::size_t least) {
        readSurveyedAdif(bytes, *partsKept, records, least);
    });
    return 0;
}
