// tavrin-cli table CONTEST: the QSO grid's content as tab-separated text, the column titles
// first, then one line per entry of the contest (its blank entry included).

#include "cli/app_session.h"
#include "cli/commands.h"
#include "exchange/qso_table.h"
#include "log/contest.h"
#include "session/contest_app.h"

#include <ostream>

namespace {

void writeRow(std::ostream& out, const std::vector<std::string>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
        out << (i ? "\t" : "") << cells[i];
    out << '\n';
}

} // namespace

int tableCommand(const CliArgs& args, std::ostream& out, std::ostream&)
{
    AppSession session;
    if (!session.started() || !theApp->openLog(args[0], false, false, true, -1))
        return 1;
    contest& log = *currentContestLog();
    std::vector<std::string> titles, samples;
    fillColumnLayout(titles, samples);
    writeRow(out, titles);
    std::vector<std::string> cells;
    for (int i = 0; i < log.contactTotal(); ++i) {
        log.contactAt(i)->displayRow(cells, log);
        writeRow(out, cells);
    }
    return 0;
}
