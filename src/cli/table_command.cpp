// tavrin-cli table CONTEST: the QSO grid's content as tab-separated text, the column titles
// first, then one line per entry of the contest (its blank entry included).

#include "cli/app_session.h"
#include "cli/commands.h"
#include "exchange/table/qso_table.h"
#include "log/contest.h"

#include <ostream>

namespace {

// A tab of a cell's own would shift the columns after it: it is shown as \x09 like every
// other control byte.
void writeRow(std::ostream& out, const std::vector<std::string>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
        out << (i ? "\t" : "") << printableText(cells[i]);
    out << '\n';
}

int table(contest& log, CliContext& context)
{
    std::vector<std::string> titles, samples;
    fillColumnLayout(titles, samples);
    writeRow(context.out, titles);
    std::vector<std::string> cells;
    for (int i = 0; i < log.contactTotal(); ++i) {
        displayRow(*log.contactAt(i), log, cells);
        writeRow(context.out, cells);
    }
    return 0;
}

} // namespace

void addTableCommand(CLI::App& program, CliContext& context)
{
    addContestCommand(program, context, "table", "Print the QSO grid of a contest as tab-separated text", table);
}
