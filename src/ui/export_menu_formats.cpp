/*
 * Selects the formats whose menuPosition is above zero and sorts pointers to them, not copies, by
 * that position.
 */
#include "ui/export_menu_formats.h"

#include <algorithm>

std::vector<const ExportFormat*> exportMenuFormats()
{
    std::vector<const ExportFormat*> offered;
    for (const ExportFormat& format : exportFormats())
        if (format.menuPosition > 0)
            offered.push_back(&format);
    std::ranges::sort(offered, {}, &ExportFormat::menuPosition);
    return offered;
}
