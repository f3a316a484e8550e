// The main window's edits of contacts: the contact dialog over a grid row, the
// blank row that types a paper log in contact after contact, Delete, and Undo
// and Redo of every change since the contest was opened. Each change is saved
// and rescored by the contest's editor; the grid, the summary, the status line
// and the map follow it.

#include "session/new_contact.h"
#include "ui/base_app_form.h"
#include "ui/contact_dialog.h"
#include "ui/core.h"
#include "ui/qso_table_model.h"
#include "ui/qt_text.h"

#include <QAction>
#include <QKeyEvent>
#include <QStatusBar>
#include <QTableView>

#include <algorithm>

namespace {

QString historyCaption(const QString& command, const std::string& what)
{
    return what.empty() ? command : command + u' ' + toQt(what).replace(u'&', QStringLiteral("&&"));
}

} // namespace

ContactEditor& TBaseAppForm::editorOf(contest& log)
{
    std::unique_ptr<ContactEditor>& editor = editors_[&log];
    if (!editor)
        editor = std::make_unique<ContactEditor>(log);
    return *editor;
}

void TBaseAppForm::dropEditor(const contest* log)
{
    editors_.erase(log);
}

void TBaseAppForm::editContact(int row)
{
    contest* log = qsoModel->hasContest() ? currentContestLog() : nullptr;
    if (!log || row < 0 || row >= log->contactTotal())
        return;
    const bool adding = log->contactAt(row)->isBlank();
    ContactEditor& editor = editorOf(*log);
    TContactDialog dialog(this, *log);
    if (adding)
        dialog.showContact(newTypedContact(*log), -1);
    else
        dialog.showContact(*log->contactAt(row), row);
    while (dialog.exec() == QDialog::Accepted) {
        const int changed = adding ? editor.add(dialog.contact()) : editor.change(row, dialog.contact()) ? row : -1;
        if (changed < 0)
            continue; // the editor has said why; what was typed is offered again
        showChange(*log, {changed}, dialog.notes());
        if (!adding)
            return;
        dialog.showContact(newTypedContact(*log), -1);
    }
}

void TBaseAppForm::deleteSelectedContacts()
{
    contest* log = qsoModel->hasContest() ? currentContestLog() : nullptr;
    if (!log)
        return;
    QModelIndexList rows = QSOGrid->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    ContactEditor& editor = editorOf(*log);
    std::vector<int> changed;
    for (const QModelIndex& row : rows) {
        const log_contact* entry = log->contactAt(row.row());
        if (!entry || entry->isBlank() || (entry->flags & cfDeleted))
            continue;
        contest_contact deleted(*log, FilledFromBlock{});
        deleted.copyFrom(*entry);
        deleted.flags |= cfDeleted;
        if (!editor.change(row.row(), deleted))
            break; // the editor has said why
        changed.push_back(row.row());
    }
    if (!changed.empty())
        showChange(*log, changed);
}

void TBaseAppForm::stepHistory(bool (ContactEditor::*step)())
{
    contest* log = currentContestLog();
    const auto held = editors_.find(log);
    if (!log || held == editors_.end())
        return;
    ContactEditor& editor = *held->second;
    if (!(editor.*step)())
        return;
    const int entry = editor.entryOfBlock(editor.lastBlock());
    showChange(*log, entry >= 0 ? std::vector<int>{entry} : std::vector<int>{});
}

void TBaseAppForm::updateUndoCommands()
{
    const auto held = editors_.find(currentContestLog());
    const ContactEditor* editor = held == editors_.end() ? nullptr : held->second.get();
    EditUndo1->setEnabled(editor && editor->canUndo());
    EditUndo1->setText(historyCaption(QStringLiteral("&Undo"), editor ? editor->undoText() : std::string()));
    EditRedo1->setEnabled(editor && editor->canRedo());
    EditRedo1->setText(historyCaption(QStringLiteral("&Redo"), editor ? editor->redoText() : std::string()));
}

void TBaseAppForm::showChange(contest& log, const std::vector<int>& entries, const std::vector<std::string>& notes)
{
    // The editor saved the header and details as the contest holds them.
    unsavedDetails_.erase(&log);
    fillQsoGrid();
    if (!entries.empty() && entries.front() >= 0)
        QSOGrid->selectionModel()->setCurrentIndex(qsoModel->index(entries.front(), 0), QItemSelectionModel::NoUpdate);
    selectContacts(entries);
    updateUndoCommands();
    refreshFindings();
    QStringList cut;
    for (const std::string& note : notes)
        cut << toQt(note);
    if (cut.isEmpty())
        statusBar()->clearMessage(); // the summary line shows the new totals
    else
        statusBar()->showMessage(cut.join(QStringLiteral("; ")));
}

bool TBaseAppForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QSOGrid && event->type() == QEvent::KeyPress && qsoModel->hasContest()) {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && QSOGrid->currentIndex().isValid()) {
            editContact(QSOGrid->currentIndex().row());
            return true;
        }
        if (key == Qt::Key_Delete) {
            deleteSelectedContacts();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
