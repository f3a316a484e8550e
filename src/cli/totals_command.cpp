// tavrin-cli totals CONTEST: starts up in the current directory as the window does, opens
// CONTEST read-only as the Open command does, and prints the totals of its scoring pass.

#include "cli/app_session.h"
#include "cli/commands.h"
#include "log/contest.h"
#include "log/scoring.h"
#include "session/contest_app.h"

#include <ostream>

int totalsCommand(const CliArgs& args, std::ostream& out, std::ostream&)
{
    AppSession session;
    if (!session.started() || !theApp->openLog(args[0], false, false, true, -1))
        return 1;
    const contest& log = *currentContestLog();
    const overall_score overall = overallScore(log);
    out << "scoreTotal=" << log.scoreTotal << "\n"
        << "countryTotal=" << log.countryTotal << "\n"
        << "districtTotal=" << log.districtTotal << "\n"
        << "squareTotal=" << log.squareTotal << "\n"
        << "maxSerialSent=" << log.maxSerialSent << "\n"
        << "multipliers=" << overall.multipliers << "\n"
        << "overallScore=" << overall.score << "\n";
    return 0;
}
