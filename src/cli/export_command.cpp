// tavrin-cli export KIND CONTEST OUTPUT: opens the contest as the window's Open command does,
// then writes it as its export commands do.

#include "cli/app_session.h"
#include "cli/commands.h"
#include "exchange/export_formats.h"
#include "log/contest.h"
#include "session/contest_app.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

// The kinds the command offers, as "a, b or c".
std::string kindNames()
{
    std::vector<std::string> names;
    for (const ExportFormat& format : exportFormats())
        if (*format.name)
            names.push_back(format.name);
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return text;
}

} // namespace

int exportCommand(const CliArgs& args, std::ostream&, std::ostream& err)
{
    const ExportFormat* format = exportFormatNamed(args[0]);
    if (!format) {
        err << "export: unknown kind \"" << args[0] << "\" (" << kindNames() << ")\n";
        return 1;
    }
    AppSession session;
    if (!session.started() || !theApp->openLog(args[1], false, false, true, -1))
        return 1;
    return exportToFile(*currentContestLog(), args[2], format->kind) ? 0 : 1;
}
