#include "ui/export_menu_formats.h"

#include "ui/core.h"

std::span<const ExportMenuFormat> exportMenuFormats()
{
    static constexpr ExportMenuFormat formats[] = {
        {".LOG", ekRsgbLog},
        {".PRN", ekPrintListing},
        {".ADI", ekAdif},
    };
    return formats;
}

SaveFormat saveFormatOf(int kind)
{
    switch (kind) {
    case ekPrintListing:
        return {"PRN", "print output files (*.prn)|*.PRN|All Files (*.*)|*.*"};
    case ekRsgbLog:
        return {"LOG", "RSGB Log files (*.log)|*.LOG|All Files (*.*)|*.*"};
    case ekContestCopy:
        return {"QZV", "QZV contest files (*.qzv)|*.QZV|All Files (*.*)|*.*"};
    case ekCustomText:
        return {"TXT", "custom output files (*.*)|*.*"};
    case ekAdif:
        return {"ADI", "ADIF files (*.adi)|*.ADI|All Files (*.*)|*.*"};
    default:
        return {"", ""};
    }
}
