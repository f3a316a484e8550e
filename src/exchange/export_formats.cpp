/*
 * Ties each export kind to its name, file filter and writer in one table. The lookups walk it by
 * kind or name, and exportLog runs the writer it finds.
 */
#include "exchange/export_formats.h"

#include "exchange/export_writers.h"

#include <array>

namespace {

constexpr std::array<ExportFormat, 8> formats{{
    {ekPrintListing, "prn", "PRN", "print output files (*.prn)|*.PRN|All Files (*.*)|*.*", ".PRN", 2,
     writePrintListing},
    {ekRsgbLog, "log", "LOG", "RSGB Log files (*.log)|*.LOG|All Files (*.*)|*.*", ".LOG", 1, writeRsgbLog},
    {ekAdif, "adi", "ADI", "ADIF files (*.adi)|*.ADI|All Files (*.*)|*.*", ".ADI", 3, writeAdif},
    {ekEdi, "edi", "EDI", "EDI entry files (*.edi)|*.EDI|All Files (*.*)|*.*", ".EDI", 4, writeEdi},
    {ekListing, "listing", "", "", "", 0, writePlainListing},
    {ekSummary, "summary", "", "", "", 0, writeSummary},
    {ekMultiplierLists, "mults", "", "", "", 0, writeMultiplierLists},
    {ekContestCopy, "", "QZV", "QZV contest files (*.qzv)|*.QZV|All Files (*.*)|*.*", "", 0, writeContestCopy},
}};

} // namespace

std::span<const ExportFormat> exportFormats()
{
    // The table has static storage, so this span and the pointers the lookups return stay valid
    // throughout the run.
    return formats;
}

const ExportFormat* exportFormatOfKind(int kind)
{
    for (const ExportFormat& format : formats)
        if (format.kind == kind)
            return &format;
    return nullptr;
}

const ExportFormat* exportFormatNamed(std::string_view name)
{
    // Rows with an empty name are passed over: an empty name finds nothing, and the contest copy
    // is reached by kind only.
    for (const ExportFormat& format : formats)
        if (*format.name && name == format.name)
            return &format;
    return nullptr;
}

int exportLog(contest& log, int handle, int kind)
{
    // An unknown kind leaves the handle untouched and gives -1, which exportToFile treats as a
    // failed export.
    const ExportFormat* format = exportFormatOfKind(kind);
    return format ? format->write(log, handle) : -1;
}
