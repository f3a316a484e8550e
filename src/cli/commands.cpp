#include "cli/commands.h"

int exportCommand(const CliArgs& args, std::ostream& out, std::ostream& err);
int initCommand(const CliArgs& args, std::ostream& out, std::ostream& err);
int tableCommand(const CliArgs& args, std::ostream& out, std::ostream& err);

const std::vector<CliCommand>& cliCommands()
{
    static const std::vector<CliCommand> commands = {
        {"export", "KIND CONTEST OUTPUT", "writes CONTEST as KIND: prn, log, adi, listing, summary or mults", 3, 3,
         exportCommand},
        {"table", "CONTEST", "the QSO grid of CONTEST as tab-separated text", 1, 1, tableCommand},
        {"init", "", "puts the default working set into the current directory", 0, 0, initCommand},
    };
    return commands;
}
