// tavrin-cli init: puts the default working set (settings, reference files, cover-sheet
// template) into the current directory, keeping every file that is already there.

#include "cli/commands.h"
#include "session/default_working_set.h"
#include "session/working_set_files.h"

#include <ostream>

namespace {

int init(CliContext& context)
{
    int status = 0;
    for (const EmbeddedFile& file : defaultWorkingSet()) {
        std::string reason;
        switch (putWorkingSetFile(".", file, reason)) {
        case PutFile::kept:
            context.out << "kept " << file.name << " (already there)\n";
            break;
        case PutFile::written:
            context.out << "wrote " << file.name << "\n";
            break;
        case PutFile::failed: {
            MessagesAbout about(context.messages, file.name);
            showMessage("cannot write: " + reason);
            status = 1;
            break;
        }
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
