#include "cli/grid_rows.h"

#include "base/messages.h"
#include "exchange/table/qso_table.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

// A tab of a cell's own would shift the columns after it: it is shown as \x09 like every
// other control byte.
void writeCells(std::ostream& out, const std::vector<std::string>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
        out << (i ? "\t" : "") << printableText(cells[i]);
    out << '\n';
}

} // namespace

void writeGridTitles(std::ostream& out)
{
    std::vector<std::string> titles, samples;
    fillColumnLayout(titles, samples);
    writeCells(out, titles);
}

void writeGridRow(std::ostream& out, const contest_contact& contact, const contest& log)
{
    // One list for every row: its strings keep their room from one row to the next.
    thread_local std::vector<std::string> cells;
    displayRow(contact, log, cells);
    writeCells(out, cells);
}
