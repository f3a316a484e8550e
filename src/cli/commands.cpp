#include "cli/commands.h"

#include <cstdint>

int checkCommand(const CliArgs& args, std::ostream& out, std::ostream& err);
int convertCommand(const CliArgs& args, std::ostream& out, std::ostream& err);
int distanceCommand(const CliArgs& args, std::ostream& out, std::ostream& err);
int exportCommand(const CliArgs& args, std::ostream& out, std::ostream& err);
int importCommand(const CliArgs& args, std::ostream& out, std::ostream& err);
int initCommand(const CliArgs& args, std::ostream& out, std::ostream& err);
int tableCommand(const CliArgs& args, std::ostream& out, std::ostream& err);
int totalsCommand(const CliArgs& args, std::ostream& out, std::ostream& err);

const std::vector<CliCommand>& cliCommands()
{
    static const std::vector<CliCommand> commands = {
        {"convert", "KIND TEXT", "a position as locator, lat/long and NGR (KIND: loc, latlong, ngr)", 2, 2,
         convertCommand},
        {"distance", "LOC1 LOC2", "distance and bearing from LOC1 to LOC2", 2, 2, distanceCommand},
        {"totals", "CONTEST", "open a contest file as the window does and print its score totals", 1, 1,
         totalsCommand},
        {"export", "[--partial] KIND CONTEST OUTPUT",
         "writes CONTEST as KIND: prn, log, adi, edi, listing, summary or mults", 3, 4, exportCommand},
        {"check", "CONTEST", "what an adjudicator would question in CONTEST: errors, warnings and their counts", 1, 1,
         checkCommand},
        {"table", "CONTEST", "the QSO grid of CONTEST as tab-separated text", 1, 1, tableCommand},
        {"import", "SOURCE [--replace] [--set \"Caption=Value\"]...",
         "a new contest file from an RSGB .log or ADIF .adi file, with the entry details set", 1, SIZE_MAX,
         importCommand},
        {"init", "", "puts the default working set into the current directory", 0, 0, initCommand},
    };
    return commands;
}
