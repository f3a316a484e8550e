// tavrin-cli export KIND CONTEST OUTPUT: opens the contest as the window's Open command does,
// then writes it as its export commands do.

#include "cli/app_session.h"
#include "cli/commands.h"
#include "log/Contestapp.h"
#include "log/contest.h"
#include "log/export.h"

#include <ostream>
#include <utility>

namespace {

constexpr std::pair<const char*, ExportKind> kinds[] = {
    {"prn", ekPrintListing}, {"log", ekRsgbLog}, {"adi", ekAdif},
    {"listing", ekListing},  {"summary", ekSummary}, {"mults", ekMultiplierLists},
};

} // namespace

int exportCommand(const CliArgs& args, std::ostream&, std::ostream& err)
{
    const ExportKind* kind = nullptr;
    for (const auto& [name, value] : kinds)
        if (args[0] == name)
            kind = &value;
    if (!kind) {
        err << "export: unknown kind \"" << args[0] << "\" (prn, log, adi, listing, summary or mults)\n";
        return 1;
    }
    AppSession session;
    if (!session.started() || !theApp->openLog(args[1], false, false, true, -1))
        return 1;
    return exportToFile(*currentContestLog(), args[2], *kind) ? 0 : 1;
}
