// tavrin-cli init: puts the default working set (settings, reference files, cover-sheet
// template) into the current directory, keeping every file that is already there.

#include "cli/commands.h"
#include "cli/default_working_set.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>

namespace {

// Writes the bytes exactly; false (with errno's reason in `reason`) when any step fails.
bool writeFile(const char* name, std::string_view bytes, std::string& reason)
{
    std::ofstream file(name, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file)
        file.close();
    if (file)
        return true;
    reason = std::strerror(errno);
    return false;
}

int init(CliContext& context)
{
    int status = 0;
    for (const EmbeddedFile& file : defaultWorkingSet()) {
        std::error_code error;
        std::string reason;
        if (std::filesystem::exists(file.name, error)) {
            context.out << "kept " << file.name << " (already there)\n";
        } else if (writeFile(file.name, file.bytes, reason)) {
            context.out << "wrote " << file.name << "\n";
        } else {
            std::filesystem::remove(file.name, error);
            MessagesAbout about(context.messages, file.name);
            showMessage("cannot write: " + reason);
            status = 1;
        }
    }
    return status;
}

} // namespace

void addInitCommand(CLI::App& program, CliContext& context)
{
    addCommand(program, context, "init",
               "Put the default working set (Contest.ini, reference files, cover-sheet template) into the "
               "current folder, keeping the files already there",
               [&context] { return init(context); });
}
