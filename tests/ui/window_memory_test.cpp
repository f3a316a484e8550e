// What the main window keeps between runs and how contests reach it besides the Open command:
// geometry, column widths and open contests after a restart, files named at start, and the grid's
// rows copied as text.

#include "support/message_recorder.h"
#include "ui/core.h"
#include "ui/qso_table_model.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QHeaderView>
#include <QTableView>
#include <QtTest>

#include <optional>

class WindowMemoryTest : public WindowTestCase {
    Q_OBJECT
private Q_SLOTS:
    void aRestartRestoresGeometryColumnsAndOpenContests();
    void contestsNamedAtStartOpen();
    void copyGivesTheSelectedRowsAsTabSeparatedText();
};

void WindowMemoryTest::aRestartRestoresGeometryColumnsAndOpenContests()
{
    WindowWorkspace workspace(3);
    MessageRecorder messages;
    {
        Window window;
        window.open(workspace.path(0));
        window.open(workspace.path(1));
        window.open(workspace.path(2));
        window.form->selectSlot(window.form->Slots1->actions()[1]); // the second one current
        window.form->resize(900, 600);
        window.form->QSOGrid->horizontalHeader()->resizeSection(6, 123);
        QVERIFY(window.form->close());
    }
    // A contest that has gone meanwhile is left out.
    std::filesystem::remove(workspace.path(0).toStdString());

    Window again;
    QCOMPARE(again.form->size(), QSize(900, 600));
    QCOMPARE(again.slotCaptions(), (QStringList{workspace.path(1) + "*", workspace.path(2)}));
    QCOMPARE(again.form->QSOGrid->columnWidth(6), 123);
    QCOMPARE(again.form->Recent1->actions().size(), 3);
    QCOMPARE(messages.messages, std::vector<std::string>{});
}

void WindowMemoryTest::contestsNamedAtStartOpen()
{
    WindowWorkspace workspace(2);
    MessageRecorder messages;
    Window window;
    window.form->openContests({workspace.path(0), workspace.path(1)});
    QCOMPARE(window.slotCaptions(), (QStringList{workspace.path(0), workspace.path(1) + "*"}));
    QCOMPARE(window.form->qsoModel->rowCount(), int(testQsos.size()) + 1);
    QVERIFY(window.form->Recent1->menuAction()->isEnabled());
}

void WindowMemoryTest::copyGivesTheSelectedRowsAsTabSeparatedText()
{
    WindowWorkspace workspace;
    MessageRecorder messages;
    Window window;
    window.open(workspace.path(0));
    QTableView& grid = *window.form->QSOGrid;
    grid.setFocus();
    QVERIFY(!window.form->EditCopy1->isEnabled()); // nothing selected yet
    grid.selectRow(2);
    grid.selectionModel()->select(window.form->qsoModel->index(0, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(window.form->EditCopy1->isEnabled());
    QVERIFY(!window.form->EditPaste1->isEnabled());
    window.form->EditCopy1->trigger();

    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.size(), 4); // titles, two rows, and the end of the last line
    const QsoTableModel& model = *window.form->qsoModel;
    QCOMPARE(lines[0].split(u'\t').size(), model.columnCount());
    QCOMPARE(lines[0].split(u'\t')[6], QStringLiteral("Call"));
    QCOMPARE(lines[1].split(u'\t')[6], QStringLiteral("G4ABC")); // in grid order, whatever the order chosen
    QCOMPARE(lines[2].split(u'\t')[6], QStringLiteral("G4ABC"));
    QCOMPARE(lines[1].split(u'\t')[12], QStringLiteral("IO91VL"));
    QCOMPARE(lines[3], QString());
}

QTEST_MAIN(WindowMemoryTest)
#include "window_memory_test.moc"
