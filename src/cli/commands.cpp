#include "cli/commands.h"

int totalsCommand(const CliArgs& args, std::ostream& out, std::ostream& err);

const std::vector<CliCommand>& cliCommands()
{
    static const std::vector<CliCommand> commands = {
        {"totals", "CONTEST", "open a contest file as the window does and print its score totals", 1, 1,
         totalsCommand},
    };
    return commands;
}
