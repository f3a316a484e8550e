// tavrin-cli export [--partial] KIND CONTEST OUTPUT: opens the contest as the window's Open
// command does, then writes it as its export commands do. When start-up or the open could not
// load everything, the figures would be wrong: nothing is written (with --partial, what could
// be read is), one line says what happened, and the status is 1.

#include "base/messages.h"
#include "cli/app_session.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "exchange/export_formats.h"
#include "log/contest.h"
#include "session/contest_app.h"
#include "session/load_report.h"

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

int exportCommand(const CliArgs& given, std::ostream&, std::ostream& err)
{
    CliArgs args = given;
    bool partial = std::erase(args, "--partial") > 0;
    if (args.size() != 3) {
        writeUsage(err);
        return 2;
    }
    const ExportFormat* format = exportFormatNamed(args[0]);
    if (!format) {
        err << "export: unknown kind \"" << args[0] << "\" (" << kindNames() << ")\n";
        return 1;
    }
    AppSession session;
    if (!session.started() || !theApp->openLog(args[1], false, false, true, -1))
        return 1;
    LoadReport report = loadReport(currentContestLog());
    if (report.clean())
        return exportToFile(*currentContestLog(), args[2], format->kind) ? 0 : 1;
    bool written = partial && exportToFile(*currentContestLog(), args[2], format->kind);
    showMessage(report.summary(written ? "wrote what could be read to " + args[2] : "nothing written"));
    return 1;
}
