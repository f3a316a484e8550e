#include "exchange/import_formats.h"

#include "base/text.h"
#include "exchange/adif/adif_import.h"
#include "exchange/edi/edi_import_source.h"
#include "exchange/rsgb/rsgb_import.h"

namespace {

const ImportFormat formats[] = {
    {2, "LOG", "RSGB Log files (*.log)|*.LOG|All Files (*.*)|*.*", "line", readRsgbLog, nullptr},
    {7, "ADI", "ADIF files (*.adi)|*.ADI|All Files (*.*)|*.*", "record", readAdifInto, nullptr},
    {9, "EDI", "EDI entry files (*.edi)|*.EDI|All Files (*.*)|*.*", "line", readEdiInto, readEdiDetails},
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
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos)
        return nullptr;
    std::string_view extension = path.substr(dot + 1);
    for (const ImportFormat& format : formats)
        if (extension.size() == std::char_traits<char>::length(format.extension) &&
            compareNoCase(extension, format.extension) == 0)
            return &format;
    return nullptr;
}
