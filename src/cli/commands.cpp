#include "cli/commands.h"

int convertCommand(const CliArgs& args, std::ostream& out, std::ostream& err);
int distanceCommand(const CliArgs& args, std::ostream& out, std::ostream& err);
int totalsCommand(const CliArgs& args, std::ostream& out, std::ostream& err);

const std::vector<CliCommand>& cliCommands()
{
    static const std::vector<CliCommand> commands = {
        {"convert", "KIND TEXT", "a position as locator, lat/long and NGR (KIND: loc, latlong, ngr)", 2, 2,
         convertCommand},
        {"distance", "LOC1 LOC2", "distance and bearing from LOC1 to LOC2", 2, 2, distanceCommand},
        {"totals", "CONTEST", "open a contest file as the window does and print its score totals", 1, 1,
         totalsCommand},
    };
    return commands;
}
