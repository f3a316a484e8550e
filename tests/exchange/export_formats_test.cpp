/*
 * Checks the table of export formats: that kinds and names are unique and lead back to their row,
 * and that the rows with a menu position give the export menu in its order.
 */
#include "exchange/export_formats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

TEST(ExportFormats, EveryRowIsFoundByItsKindAndName)
{
    std::set<int> kinds;
    std::set<std::string> names;
    for (const ExportFormat& format : exportFormats()) {
        SCOPED_TRACE(format.kind);
        EXPECT_TRUE(kinds.insert(format.kind).second) << "one row per kind";
        // Addresses are compared, so the lookup has to return the row of the table itself and not
        // a copy.
        EXPECT_EQ(exportFormatOfKind(format.kind), &format);
        ASSERT_NE(format.write, nullptr);
        // A row may have an empty name. It is then found by its kind alone, since a lookup of the
        // empty name gives null, as checked below.
        if (*format.name) {
            EXPECT_TRUE(names.insert(format.name).second) << "one row per name";
            EXPECT_EQ(exportFormatNamed(format.name), &format);
        }
    }
    for (int kind : {int(ekCustomText), int(ekReserved), -1, 10})
        EXPECT_EQ(exportFormatOfKind(kind), nullptr) << kind;
    EXPECT_EQ(exportFormatNamed(""), nullptr);
    EXPECT_EQ(exportFormatNamed("PRN"), nullptr);
}

TEST(ExportFormats, TheExportMenuOffersLogPrnAdiAndEdi)
{
    std::vector<const ExportFormat*> menu;
    for (const ExportFormat& format : exportFormats())
        if (format.menuPosition > 0)
            menu.push_back(&format);
    // The menu order comes from the positions, so rows of the table may stand in any order.
    std::sort(menu.begin(), menu.end(),
              [](const ExportFormat* a, const ExportFormat* b) { return a->menuPosition < b->menuPosition; });
    std::vector<std::string> captions, extensions;
    for (const ExportFormat* format : menu) {
        captions.push_back(format->menuCaption);
        extensions.push_back(format->extension);
    }
    EXPECT_EQ(captions, (std::vector<std::string>{".LOG", ".PRN", ".ADI", ".EDI"}));
    EXPECT_EQ(extensions, (std::vector<std::string>{"LOG", "PRN", "ADI", "EDI"}));
    EXPECT_EQ(std::string(exportFormatOfKind(ekContestCopy)->filter),
              "QZV contest files (*.qzv)|*.QZV|All Files (*.*)|*.*");
}
