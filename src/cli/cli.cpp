#include "cli/cli.h"

#include "base/messages.h"
#include "cli/commands.h"

#include <ostream>

void writeUsage(std::ostream& to)
{
    to << "Usage: tavrin-cli COMMAND [ARGUMENTS]\n\nCommands:\n";
    for (const CliCommand& command : cliCommands()) {
        std::string synopsis = std::string(command.name) + " " + command.arguments;
        to << "  " << synopsis << std::string(synopsis.size() < 34 ? 34 - synopsis.size() : 1, ' ')
           << command.summary << "\n";
    }
    to << "  --help" << std::string(28, ' ') << "show this text\n";
}

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    CollapsingMessageSink sink(err);
    ScopedMessageSink scope(sink);

    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        writeUsage(out);
        return 0;
    }
    if (!args.empty()) {
        for (const CliCommand& command : cliCommands()) {
            if (args[0] == command.name && args.size() - 1 >= command.minArgs &&
                args.size() - 1 <= command.maxArgs) {
                return command.run({args.begin() + 1, args.end()}, out, err);
            }
        }
    }
    writeUsage(err);
    return 2;
}
