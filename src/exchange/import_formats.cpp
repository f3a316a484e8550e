/*
 * Keeps the fixed table of import formats and finds a row by its kind or by a path's extension.
 * Both searches return a pointer into that table, which lives as long as the program, so callers
 * must not free it, and nullptr when no row fits.
 */
#include "exchange/import_formats.h"

#include "base/text.h"
#include "exchange/adif/adif_details.h"
#include "exchange/adif/adif_import.h"
#include "exchange/adif/adif_kept_records.h"
#include "exchange/edi/edi_import_source.h"
#include "exchange/rsgb/rsgb_details.h"
#include "exchange/rsgb/rsgb_import.h"

namespace {

// Values are matched to ImportFormat's fields by position; trailing ones left out become nullptr,
// so only the ADI row has the combined survey and readSurveyed.
const ImportFormat formats[] = {
    {2, "LOG", nullptr, "RSGB Log files (*.log)|*.LOG|All Files (*.*)|*.*", "line", readRsgbLog, readRsgbDetails,
     surveyRsgbLog},
    {7, "ADI", "ADIF", "ADIF files (*.adi;*.adif)|*.ADI;*.ADIF|All Files (*.*)|*.*", "record", readAdifInto,
     readAdifDetails, surveyAdif, surveyAdifWithDetails, readSurveyedAdif},
    {9, "EDI", nullptr, "EDI entry files (*.edi)|*.EDI|All Files (*.*)|*.*", "line", readEdiInto, readEdiDetails,
     nullptr},
};

} // namespace

std::span<const ImportFormat> importFormats()
{
    return formats;
}

const ImportFormat* importFormatOfKind(int kind)
{
    for (const ImportFormat& format : formats)
        if (format.kind == kind)
            return &format;
    return nullptr;
}

const ImportFormat* importFormatOfPath(std::string_view path)
{
    std::size_t dot = path.rfind('.');
    // A slash after the last dot means the dot is in a directory name: "logs.adi/july" has no
    // extension.
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos)
        return nullptr;
    std::string_view extension = path.substr(dot + 1);
    auto named = [extension](const char* name) {
        // A null alias is ruled out before its length is taken.
        return name && extension.size() == std::char_traits<char>::length(name) && compareNoCase(extension, name) == 0;
    };
    for (const ImportFormat& format : formats)
        if (named(format.extension) || named(format.alias))
            return &format;
    return nullptr;
}
