// tavrin-cli check CONTEST: opens the contest as the window's Open command does and prints what
// an adjudicator would question; status 1 when there is an error.

#include "cli/app_session.h"
#include "cli/commands.h"
#include "exchange/entry_check.h"
#include "session/contest_app.h"

#include <ostream>

int checkCommand(const CliArgs& args, std::ostream& out, std::ostream&)
{
    AppSession session;
    if (!session.started() || !theApp->openLog(args[0], false, false, true, -1))
        return 1;
    EntryCheck check = checkEntry(*currentContestLog());
    for (const std::string& line : check.lines())
        out << line << "\n";
    return check.count(CheckSeverity::error) == 0 ? 0 : 1;
}
