// tavrin-cli check CONTEST: opens the contest as the window's Open command does and prints what
// an adjudicator would question; status 1 when there is an error.

#include "cli/app_session.h"
#include "cli/commands.h"
#include "exchange/check/entry_check.h"

#include <ostream>

namespace {

int check(contest& log, CliContext& context)
{
    const EntryCheck found = checkEntry(log);
    for (const std::string& line : found.lines())
        context.out << printableText(line, true) << "\n";
    return found.count(CheckSeverity::error) == 0 ? 0 : 1;
}

} // namespace

void addCheckCommand(CLI::App& program, CliContext& context)
{
    addContestCommand(program, context, "check",
                      "Print what an adjudicator would question in a contest: errors, warnings and their counts", check)
        .footer("The status is 1 when there is an error.");
}
