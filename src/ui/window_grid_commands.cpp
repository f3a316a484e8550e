// The main window's commands on the grid: copying rows, its context menu, the Check Entry list
// that leads to the contacts and opens them for editing, and the edit commands enabled where
// they can act.

#include "ui/base_app_form.h"
#include "ui/check_report_dialog.h"
#include "ui/core.h"
#include "ui/qso_table_model.h"
#include "ui/wait_cursor.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>

#include <map>

namespace {

// The text field with the focus and whether it can be changed, or nullptr.
QWidget* focusedTextField(bool& editable)
{
    // Focus anywhere else, the grid included, ends in nullptr with editable false, so callers can
    // use the flag without testing the pointer.
    QWidget* focused = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focused)) {
        editable = !line->isReadOnly();
        return line;
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(focused)) {
        editable = !text->isReadOnly();
        return text;
    }
    editable = false;
    return nullptr;
}

// Every finding of the contest, or those of the contact in one grid row, with the row of each.
std::vector<ReportLine> findingLines(contest& log, int onlyRow)
{
    const WaitCursor wait;
    std::vector<ReportLine> lines;
    const EntryCheck check = checkEntry(log);
    // Findings name their contact by address; this turns the address back into a grid row, and a
    // finding whose contact isn't in the log gets -1.
    std::map<const contest_contact*, int> rows;
    for (int i = 0; i < log.contactTotal(); ++i)
        rows[log.contactAt(i)] = i;
    for (const CheckFinding* finding : check.inReportOrder()) {
        const auto at = rows.find(finding->contact);
        const int row = at == rows.end() ? -1 : at->second;
        // A negative onlyRow lets everything through; with onlyRow 3, findings of other rows and
        // those at -1 are dropped.
        if (onlyRow < 0 || row == onlyRow)
            lines.push_back({findingLine(*finding), row});
    }
    // The list is never empty: the whole contest ends with its counts, a single contact without
    // findings gets one line saying so. Both carry -1, as they belong to no row.
    if (onlyRow < 0)
        lines.push_back({check.countsLine(), -1});
    else if (lines.empty())
        lines.push_back({"nothing to question in this contact", -1});
    return lines;
}

} // namespace

void TBaseAppForm::updateEditCommands()
{
    bool editable = false;
    const bool textField = focusedTextField(editable) != nullptr;
    EditCut1->setEnabled(editable);
    EditPaste1->setEnabled(editable);
    // Copying needs no right to change, so a read-only field enables it where Cut and Paste stay
    // off.
    EditCopy1->setEnabled(textField || (qsoModel->hasContest() && QSOGrid->selectionModel()->hasSelection()));
    updateUndoCommands();
}

void TBaseAppForm::copyCommand()
{
    bool editable = false;
    // A focused text field wins over rows selected in the grid, the same precedence
    // updateEditCommands uses.
    if (focusedTextField(editable))
        editFocused("copy");
    else if (qsoModel->hasContest() && QSOGrid->selectionModel()->hasSelection())
        QApplication::clipboard()->setText(selectedRowsText());
}

QString TBaseAppForm::selectedRowsText() const
{
    const int columns = qsoModel->columnCount();
    // Joins one value per column with tabs and ends the line; titles and rows both pass through
    // it, so their columns line up. Two selected rows give three lines, the titles first.
    auto line = [columns](auto cell) {
        QStringList cells;
        for (int column = 0; column < columns; ++column)
            cells << cell(column);
        return cells.join(u'\t') + u'\n';
    };
    QString text =
        line([this](int column) { return qsoModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(); });
    QModelIndexList rows = QSOGrid->selectionModel()->selectedRows();
    // The selection model promises no row order, so the rows are sorted to be copied as the grid
    // shows them.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& row : rows)
        text += line([this, &row](int column) { return qsoModel->index(row.row(), column).data().toString(); });
    return text;
}

void TBaseAppForm::gridContextMenu(const QPoint& at)
{
    if (!qsoModel->hasContest())
        return;
    const QModelIndex clicked = QSOGrid->indexAt(at);
    // A click outside the selection moves it to the clicked row, while one inside leaves it alone,
    // so Copy still takes all the selected rows.
    if (clicked.isValid() && !QSOGrid->selectionModel()->isRowSelected(clicked.row(), {}))
        QSOGrid->selectRow(clicked.row());
    QMenu menu(this);
    QAction* edit = menu.addAction(QStringLiteral("Edit contact..."));
    edit->setEnabled(clicked.isValid());
    // The row is captured by value; below the last row it would be -1, but the action is then
    // disabled.
    connect(edit, &QAction::triggered, this, [this, row = clicked.row()] { editContact(row); });
    menu.addAction(EditCopy1);
    QAction* findings = menu.addAction(QStringLiteral("Check this contact's findings"));
    findings->setEnabled(clicked.isValid());
    connect(findings, &QAction::triggered, this, [this, row = clicked.row()] { showFindings(row); });
    menu.exec(QSOGrid->viewport()->mapToGlobal(at));
}

void TBaseAppForm::showFindings(int onlyRow)
{
    contest* log = currentContestLog();
    if (!log)
        return;
    const std::vector<ReportLine> lines = findingLines(*log, onlyRow);
    // Remembered so that refreshFindings rebuilds the list for the same scope, one contact or the
    // whole contest.
    findingsRow_ = onlyRow;
    // The dialog is made and connected once, then refilled; connecting at each call would open the
    // editor several times for one chosen line.
    if (!checkReport) {
        checkReport = new TCheckReportDialog(this);
        connect(checkReport, &TCheckReportDialog::rowChosen, this, [this](int row) {
            // The list can outlast the rows it was made from, so a row past the grid's present end
            // is ignored.
            if (row >= qsoModel->rowCount())
                return;
            QSOGrid->selectRow(row);
            QSOGrid->scrollTo(qsoModel->index(row, 0), QAbstractItemView::PositionAtCenter);
            editContact(row);
        });
    }
    checkReport->showLines(lines);
    checkReport->show();
    checkReport->raise();
    checkReport->activateWindow();
}

// showChange calls this after each edit, including one started from the list itself through
// rowChosen and editContact. A hidden list is left as it is, since showFindings computes its lines
// anew before showing it.
void TBaseAppForm::refreshFindings()
{
    // A change leaves no finding listed that it mended; the list stays where it is on the screen.
    if (contest* log = currentContestLog(); log && checkReport && checkReport->isVisible())
        checkReport->showLines(findingLines(*log, findingsRow_));
}
