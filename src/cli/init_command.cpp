// tavrin-cli init: puts the default working set (settings, reference files, cover-sheet
// template) into the current directory, keeping every file that is already there.

#include "cli/commands.h"

#include <filesystem>
#include <ostream>

namespace {

constexpr const char* workingSet[] = {
    "Contest.ini", "cty.dat", "cty.SYN", "district.CTL", "district.SYN", "template.427",
};

} // namespace

int initCommand(const CliArgs&, std::ostream& out, std::ostream& err)
{
    namespace fs = std::filesystem;
    int status = 0;
    for (const char* name : workingSet) {
        fs::path source = fs::path(TAVRIN_DATA_DIR) / name;
        std::error_code error;
        if (fs::exists(name, error)) {
            out << "kept " << name << " (already there)\n";
        } else if (fs::copy_file(source, name, error)) {
            out << "wrote " << name << "\n";
        } else {
            err << "init: cannot write " << name << " from " << source.string() << ": " << error.message() << "\n";
            status = 1;
        }
    }
    return status;
}
