// Opens arbitrary bytes as a contest file and writes what was loaded in every export format and
// as the rows of the QSO table: whatever the file held, no writer may crash nor read past a
// buffer, every row has its twenty cells, and the EDI entry stays 7-bit text that reads back.
#include "config/profile.h"
#include "exchange/edi/edi_import.h"
#include "exchange/export_formats.h"
#include "exchange/table/qso_table.h"
#include "fuzz_support.h"
#include "log/contest.h"

#include <fstream>
#include <sys/mman.h>

namespace {

// The exports read their settings and the RSGB cover-sheet template: the run gets a folder of
// its own with a settings file naming a template that uses every placeholder.
class Settings {
public:
    Settings() : folder_(fuzz::tempPath("tavrin_export_fuzz"))
    {
        std::filesystem::create_directories(folder_);
        const std::string templatePath = (folder_ / "template.427").string();
        std::ofstream(templatePath) << "Contest %name% on %band% by %call% in %locator% at %QTH%\n"
                                       "Power %power% W\nOperators:%ops%\n"
                                       "%QSOCount% contacts, %score% points x %mults% = %total%\n"
                                       "Best DX %DXcall% %DXLoc% %DXDistance% km\n"
                                       "%Club% %Entrant%\n";
        const std::string settingsPath = (folder_ / "Contest.ini").string();
        std::ofstream(settingsPath) << "[427]\ntemplate=" << templatePath
                                    << "\nClub=Hilltop Contest Group\nEntrant=A. Entrant\nSection=Open\n";
        fuzz::check(openProfile(settingsPath), "cannot open the settings");
    }
    ~Settings()
    {
        closeProfile();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
};

std::string contentsOf(int handle)
{
    std::string bytes;
    char chunk[4096];
    ::lseek(handle, 0, SEEK_SET);
    for (ssize_t got; (got = ::read(handle, chunk, sizeof chunk)) > 0;)
        bytes.append(chunk, std::size_t(got));
    return bytes;
}

void checkEdiEntry(const std::string& entry)
{
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(entry[i]);
        fuzz::check((byte >= 32 && byte <= 126) || byte == '\r' || byte == '\n', "EDI byte outside 7-bit text");
        fuzz::check(byte != '\n' || (i > 0 && entry[i - 1] == '\r'), "EDI line not ended by CR LF");
    }
    const std::size_t records = entry.find("[QSORecords;");
    fuzz::check(records != std::string::npos, "EDI entry without its records");
    for (std::size_t start = 0; start < records;) {
        const std::size_t end = entry.find("\r\n", start);
        fuzz::check(end - start <= 75, "EDI header line longer than 75 characters");
        start = end + 2;
    }
    ContestContext context;
    contest again(context);
    importEdi(entry, again);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietMessages();
    static const Settings settings;
    const fuzz::InputFile input("tavrin_export_fuzz", ".qzv", data, size);
    static ContestContext context;
    contest log(context);
    log.readOnly = true;
    if (!log.open(input.path(), false, -1))
        return 0;

    std::vector<std::string> cells;
    for (int i = 0; i < log.contactTotal(); ++i) {
        displayRow(*log.contactAt(i), log, cells);
        fuzz::check(cells.size() == qsoColumnCount, "a table row without its twenty cells");
    }
    for (const ExportFormat& format : exportFormats()) {
        const int handle = memfd_create("export", 0);
        fuzz::check(handle >= 0, "no memory file for the export");
        if (exportLog(log, handle, format.kind) == 0 && format.kind == ekEdi)
            checkEdiEntry(contentsOf(handle));
        ::close(handle);
    }
    return 0;
}
