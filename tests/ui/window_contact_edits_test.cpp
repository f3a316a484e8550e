// The window's contact edits as people make them: a paper log typed into the blank row with the
// keyboard, Delete striking a contact out and Undo and Redo taking it back and forth, a Check
// Entry finding opened for editing, and each change saved as it is made.

#include "support/message_recorder.h"
#include "ui/base_app_form.h"
#include "ui/check_report_dialog.h"
#include "ui/contact_dialog.h"
#include "ui/core.h"
#include "ui/details_dialog.h"
#include "ui/qso_table_model.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QtTest>

#include <functional>

namespace {

// The grid's rows, each as tab-separated cells.
QStringList gridRows(const QsoTableModel& grid)
{
    QStringList rows;
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.columnCount(); ++column)
            cells << grid.index(row, column).data().toString();
        rows << cells.join(u'\t');
    }
    return rows;
}

int columnOf(const QsoTableModel& grid, const QString& caption)
{
    for (int column = 0; column < grid.columnCount(); ++column)
        if (grid.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() == caption)
            return column;
    return -1;
}

QString cell(const QsoTableModel& grid, int row, const QString& caption)
{
    return grid.index(row, columnOf(grid, caption)).data().toString();
}

QStringList scores(const QsoTableModel& grid)
{
    QStringList shown;
    for (int row = 0; row < grid.rowCount(); ++row)
        shown << cell(grid, row, "Score");
    return shown;
}

bool struckOut(const QsoTableModel& grid, int row)
{
    return qvariant_cast<QFont>(grid.index(row, 0).data(Qt::FontRole)).strikeOut();
}

int selectedRow(const Window& window)
{
    const QModelIndexList rows = window.form->QSOGrid->selectionModel()->selectedRows();
    return rows.size() == 1 ? rows[0].row() : -1;
}

// Keys to the widget with the focus, as the user types them.
void typeKeys(const QString& keys)
{
    QTest::keyClicks(QApplication::focusWidget(), keys);
}

void pressKey(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

} // namespace

class WindowContactEditsTest : public WindowTestCase {
    Q_OBJECT
private Q_SLOTS:
    void aPaperLogIsTypedIntoTheBlankRow();
    void deleteStrikesOutAndUndoTakesItBack();
    void aCheckEntryFindingOpensItsContact();
};

void WindowContactEditsTest::aPaperLogIsTypedIntoTheBlankRow()
{
    WindowWorkspace workspace;
    MessageRecorder messages;
    QStringList shown;
    {
        Window window;
        window.open(workspace.path(0));
        QTableView* grid = window.form->QSOGrid;
        QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
        grid->setFocus();
        grid->setCurrentIndex(window.form->qsoModel->index(int(testQsos.size()), 0)); // the blank row

        // Each contact as typed from the time on: Tab to the call, on to the received serial and the locator.
        const QStringList times{"1301", "1302", "1310"}, calls{"g4aaa", "ON4BBB", "PA3CCC"},
            locators{"io91wm", "JO20AA", "JO22AA"};
        QStringList offered; // the time and sent serial each dialog opened with
        int typed = 0;
        std::function<void(QWidget*)> typeNext = [&](QWidget* shownDialog) {
            auto* dialog = qobject_cast<TContactDialog*>(shownDialog);
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            if (QApplication::focusWidget() != dialog->editor(ContactField::time)) {
                dialog->reject();
                QFAIL("the time is not where typing starts");
            }
            offered << dialog->editor(ContactField::time)->text() + " " +
                           dialog->editor(ContactField::serialSent)->text();
            if (typed == times.size()) {
                pressKey(Qt::Key_Escape);
                return;
            }
            typeKeys(times[typed]);
            pressKey(Qt::Key_Tab);
            typeKeys(calls[typed]);
            for (int tab = 0; tab < 5; ++tab) // past the mode, RST and serial sent and RST received
                pressKey(Qt::Key_Tab);
            typeKeys(QString::number(typed + 11));
            pressKey(Qt::Key_Tab);
            typeKeys(locators[typed]);
            ++typed;
            whenModalShows(typeNext);
            pressKey(Qt::Key_Return);
        };
        whenModalShows(typeNext);
        QTest::keyClick(grid, Qt::Key_Return);

        QCOMPARE(typed, 3);
        // The next one opens with the last one's time: a paper log is typed after the event.
        QCOMPARE(offered, (QStringList{"12:00 004", "13:01 005", "13:02 006", "13:10 007"}));
        const QsoTableModel& model = *window.form->qsoModel;
        QCOMPARE(model.rowCount(), int(testQsos.size()) + 4);
        for (int i = 0; i < 3; ++i) {
            const int row = int(testQsos.size()) + i;
            QCOMPARE(cell(model, row, "Call"), calls[i].toUpper());
            QCOMPARE(cell(model, row, "Sn Tx"), QStringLiteral("00%1").arg(i + 4));
            QCOMPARE(cell(model, row, "Sn Rx"), QString::number(i + 11));
            QCOMPARE(cell(model, row, "Loc"), locators[i].toUpper());
        }
        QCOMPARE(selectedRow(window), int(testQsos.size()) + 2); // the last one typed
        QVERIFY(window.form->EditUndo1->isEnabled());
        shown = gridRows(model);
        QCOMPARE(messages.messages, std::vector<std::string>{});
    }
    // Saved as typed: the file read afresh shows the same.
    {
        Window again;
        again.open(workspace.path(0));
        QCOMPARE(gridRows(*again.form->qsoModel), shown);
    }
}

void WindowContactEditsTest::deleteStrikesOutAndUndoTakesItBack()
{
    WindowWorkspace workspace(2);
    MessageRecorder messages;
    const std::string before = workspace.files.dir.read(WindowWorkspace::name(0));
    Window window;
    window.open(workspace.path(0));
    window.open(workspace.path(1));
    window.form->selectSlot(window.form->Slots1->actions()[0]);
    QCOMPARE(window.form->EditUndo1->shortcut(), QKeySequence(QKeySequence::Undo));
    QCOMPARE(window.form->EditRedo1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    QVERIFY(window.form->EditRedo1->shortcuts().contains(QKeySequence(QKeySequence::Redo)));
    QVERIFY(!window.form->EditUndo1->isEnabled());
    QVERIFY(!window.form->EditRedo1->isEnabled());
    const QsoTableModel& model = *window.form->qsoModel;

    // Details edited and not saved are saved with the next change of a contact.
    whenModalShows([](QWidget* dialog) {
        auto* details = static_cast<TContestEntryDetails*>(dialog);
        static_cast<QLineEdit*>(details->editor(3))->setText(QStringLiteral("JO01EH"));
        details->Button1->click();
    });
    window.form->Modifydetails1->trigger();
    const QStringList scoreBefore = scores(model);
    const QString summaryBefore = window.form->summaryLine->text();

    QTableView* grid = window.form->QSOGrid;
    grid->selectRow(0);
    QTest::keyClick(grid, Qt::Key_Delete);
    QVERIFY(struckOut(model, 0));
    QVERIFY(!struckOut(model, 1));
    QVERIFY(currentContestLog()->contactAt(0)->flags & cfDeleted);
    QCOMPARE(selectedRow(window), 0);
    QVERIFY(window.form->EditUndo1->isEnabled());
    QVERIFY2(window.form->EditUndo1->text().startsWith("&Undo ") && window.form->EditUndo1->text().contains("G4ABC"),
             qPrintable(window.form->EditUndo1->text()));
    // Rescored: the later contact with the same call is no longer its duplicate.
    QCOMPARE(scoreBefore.value(2), QStringLiteral("DUP"));
    const QStringList scoreDeleted = scores(model);
    QVERIFY(scoreDeleted.value(2) != QStringLiteral("DUP"));
    QVERIFY(window.form->summaryLine->text() != summaryBefore);
    const std::string deleted = workspace.files.dir.read(WindowWorkspace::name(0));
    QVERIFY(deleted != before);

    window.form->EditUndo1->trigger();
    QVERIFY(!struckOut(model, 0));
    QCOMPARE(scores(model), scoreBefore);
    QCOMPARE(window.form->summaryLine->text(), summaryBefore);
    QVERIFY(!window.form->EditUndo1->isEnabled());
    QCOMPARE(window.form->EditUndo1->text(), QStringLiteral("&Undo"));
    QVERIFY(window.form->EditRedo1->isEnabled());
    QVERIFY(window.form->EditRedo1->text().startsWith("&Redo "));

    window.form->EditRedo1->trigger();
    QVERIFY(struckOut(model, 0));
    QCOMPARE(workspace.files.dir.read(WindowWorkspace::name(0)), deleted);
    QCOMPARE(scores(model), scoreDeleted);

    // The history stays with its contest while another one is current.
    const QString undoCaption = window.form->EditUndo1->text();
    window.form->selectSlot(window.form->Slots1->actions()[1]);
    QVERIFY(!window.form->EditUndo1->isEnabled());
    QVERIFY(!window.form->EditRedo1->isEnabled());
    window.form->selectSlot(window.form->Slots1->actions()[0]);
    QVERIFY(window.form->EditUndo1->isEnabled());
    QCOMPARE(window.form->EditUndo1->text(), undoCaption);

    // Closed, it takes its history with it; the change stays in the file.
    window.form->CloseAction->trigger(); // the details were saved: nothing is asked
    QCOMPARE(currentContest, theApp->slots[1]->contest);
    window.open(workspace.path(0));
    QVERIFY(!window.form->EditUndo1->isEnabled());
    QVERIFY(struckOut(model, 0));
    QCOMPARE(currentContestLog()->myLocator.loc, std::string("JO01EH"));
    QCOMPARE(messages.messages, std::vector<std::string>{});
}

void WindowContactEditsTest::aCheckEntryFindingOpensItsContact()
{
    WindowWorkspace workspace;
    MessageRecorder messages;
    Window window;
    window.open(workspace.path(0));
    window.form->CheckEntry1->trigger();
    TCheckReportDialog* report = window.form->checkReport;
    QListWidgetItem* noLocator = report->Report->findItems("F6XYZ", Qt::MatchContains).value(0);
    QVERIFY(noLocator);

    QString openedWith;
    whenModalShows([&openedWith](QWidget* shownDialog) {
        auto* dialog = qobject_cast<TContactDialog*>(shownDialog);
        QVERIFY(dialog);
        openedWith = dialog->windowTitle() + " " + dialog->editor(ContactField::call)->text() + " " +
                     dialog->editor(ContactField::locator)->text();
        dialog->editor(ContactField::locator)->setText(QStringLiteral("IN98EA"));
        dialog->editor(ContactField::comments)->setText(QString(60, u'x'));
        QVERIFY(dialog->problems->text().contains(QStringLiteral("Comments cut to ")));
        dialog->Button1->click();
    });
    Q_EMIT report->Report->itemActivated(noLocator);
    QCOMPARE(openedWith, QStringLiteral("Edit Contact F6XYZ IN98"));
    QCOMPARE(cell(*window.form->qsoModel, 1, "Loc"), QStringLiteral("IN98EA"));
    // The list follows the change: the finding mended is gone, the others stay.
    QVERIFY(report->Report->findItems("F6XYZ", Qt::MatchContains).isEmpty());
    QVERIFY(report->Report->count() > 1);
    QCOMPARE(selectedRow(window), 1);
    // What was cut to fit the file is said where the change is seen.
    QVERIFY2(window.form->statusBar()->currentMessage().startsWith(QStringLiteral("Comments cut to ")),
             qPrintable(window.form->statusBar()->currentMessage()));
    const int kept = window.form->statusBar()->currentMessage().section(u' ', 3, 3).toInt();
    QCOMPARE(cell(*window.form->qsoModel, 1, "Comments"), QString(kept, u'x'));

    // Double-click opens a contact too; Cancel leaves it as it was.
    whenModalShows([](QWidget* dialog) {
        static_cast<TContactDialog*>(dialog)->editor(ContactField::call)->setText(QStringLiteral("G0AAA"));
        static_cast<TContactDialog*>(dialog)->Button2->click();
    });
    Q_EMIT window.form->QSOGrid->doubleClicked(window.form->qsoModel->index(1, 2));
    QCOMPARE(cell(*window.form->qsoModel, 1, "Call"), QStringLiteral("F6XYZ"));
    QCOMPARE(messages.messages, std::vector<std::string>{});
}

QTEST_MAIN(WindowContactEditsTest)
#include "window_contact_edits_test.moc"
