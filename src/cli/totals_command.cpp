// tavrin-cli totals CONTEST: starts up in the current directory as the window does, opens
// CONTEST read-only as the Open command does, and prints the totals of its scoring pass.

#include "cli/app_session.h"
#include "cli/commands.h"
#include "log/contest.h"
#include "log/scoring.h"

#include <ostream>

namespace {

int totals(contest& log, CliContext& context)
{
    const overall_score overall = overallScore(log);
    context.out << "scoreTotal=" << log.scoreTotal << "\n"
                << "countryTotal=" << log.countryTotal << "\n"
                << "districtTotal=" << log.districtTotal << "\n"
                << "squareTotal=" << log.squareTotal << "\n"
                << "maxSerialSent=" << log.maxSerialSent << "\n"
                << "multipliers=" << overall.multipliers << "\n"
                << "overallScore=" << overall.score << "\n";
    return 0;
}

} // namespace

void addTotalsCommand(CLI::App& program, CliContext& context)
{
    addContestCommand(program, context, "totals",
                      "Open a contest as the window does and print its score totals, one key=value a line", totals);
}
