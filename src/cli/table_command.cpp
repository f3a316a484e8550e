// tavrin-cli table CONTEST: the QSO grid's content as tab-separated text, the column titles
// first, then one line per entry of the contest (its blank entry included).

#include "cli/app_session.h"
#include "cli/commands.h"
#include "cli/grid_rows.h"
#include "log/contest.h"

#include <ostream>

namespace {

int table(contest& log, CliContext& context)
{
    writeGridTitles(context.out);
    for (int i = 0; i < log.contactTotal(); ++i)
        writeGridRow(context.out, *log.contactAt(i), log);
    return 0;
}

} // namespace

void addTableCommand(CLI::App& program, CliContext& context)
{
    addContestCommand(program, context, "table", "Print the QSO grid of a contest as tab-separated text", table);
}
