// The main window over contests written into a test folder: menus, grid, slots, exports and the
// entry details, with file dialogs answered by a script and messages recorded.

#include "cli/cli.h"
#include "support/contest_workspace.h"
#include "support/message_recorder.h"
#include "ui/base_app_form.h"
#include "ui/check_report_dialog.h"
#include "ui/core.h"
#include "ui/details_dialog.h"
#include "ui/enquire_dlg.h"
#include "ui/gui_message_sink.h"
#include "ui/loc_calc_form.h"
#include "ui/qso_table_model.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include <filesystem>
#include <optional>
#include <sstream>

namespace {

// Three pieces that the menu test joins into the text it expects from menuTree: an item's shortcut
// follows in brackets, " off" marks a disabled item and two spaces mark a level. The first piece
// stops after "Slots" without a line end, because what follows differs: noSlots when no log is
// open, or a line end and one line for each open log.
const char* const contestMenuAtStart = "&Contest\n"
                                       "  &New [Ctrl+N] off\n"
                                       "  &Open [Ctrl+O]\n"
                                       "  Open &Recent off\n"
                                       "  Close off\n"
                                       "  &Save [Ctrl+S] off\n"
                                       "  -\n"
                                       "  Modify details off\n"
                                       "  Import\n"
                                       "    .LOG\n"
                                       "    .ADI\n"
                                       "    .EDI\n"
                                       "  Export off\n"
                                       "    Custom Export off\n"
                                       "    .LOG\n"
                                       "    .PRN\n"
                                       "    .ADI\n"
                                       "    .EDI\n"
                                       "    Map (SVG or PNG)\n"
                                       "  Check Entry off\n"
                                       "  Adjudicate...\n"
                                       "  -\n"
                                       "  Working folder...\n"
                                       "  -\n"
                                       "  E&xit\n"
                                       "&Edit\n"
                                       "  &Undo [Ctrl+Z] off\n"
                                       "  &Redo [Ctrl+Shift+Z] off\n"
                                       "  -\n"
                                       "  Cu&t [Ctrl+X] off\n"
                                       "  &Copy [Ctrl+C] off\n"
                                       "  &Paste [Ctrl+V] off\n"
                                       "Slots";
const char* const noSlots = " off\n";

// Stands apart from the start of the tree so that the lines of open logs can be put between the
// two.
const char* const menusAfterSlots = "LocCalc\n"
                                    "&Help\n"
                                    "  &About...\n";

} // namespace

// Drives the real main window through its menu actions and compares the outcome with files on
// disk, the command line's output or the global current contest. Most tests make a workspace, a
// message receiver and then the Window; destruction runs the other way, so the window goes while
// its folder and receiver still exist. File dialog answers and whenModalShows handlers have to be
// set before the action is triggered, because trigger returns only after the dialogs are over. An
// empty list of recorded messages at the end shows that nothing was reported along the way.
class MainWindowTest : public WindowTestCase {
    Q_OBJECT
private Q_SLOTS:
    void startsWithoutSettingsInTheUsersOwnFolder();
    void startsWithUnreadableSettingsAndCloses();
    void menusAtStartAndAfterOpenAndClose();
    void hints();
    void gridShowsWhatTheTableCommandPrints();
    void slotsSwitchAndClose();
    void elevenLogs();
    void exports();
    void modifyDetails();
    void checkEntryShowsTheReport();
    void imports_data();
    void imports();
    void cancelInTheImportDetailsCreatesNothing();
    void anExistingImportTargetIsAskedAbout();
    void saveAndSaveAsWriteTheEditedContest();
    void closingWithABrokenSettingsFileShowsNoFreedContest();
    void locCalcIsMadeOnce();
    void editCommandsActOnTheFocusedField();
};

// The working folder starts without a Contest.ini, so the program has to move to its folder under
// the user's data home. Two starts are made in turn: the first is announced in the status bar, the
// second has to be silent.
void MainWindowTest::startsWithoutSettingsInTheUsersOwnFolder()
{
    TempDir dir;
    ScopedWorkingDir cwd(dir.path());
    MessageRecorder messages;
    {
        // The braces end this window before the second start, so the second one begins with no
        // main window alive.
        Window window;
        QVERIFY(window.form->isVisible());
        QVERIFY(theApp != nullptr);
        const QString own = userFolders->dataHome() + "/tavrin";
        QCOMPARE(QDir::currentPath(), own);
        // The start has to leave the settings and the data files in the user's folder. QVERIFY2
        // prints the file's name, which tells which pass of the loop failed.
        for (const char* file : {"Contest.ini", "cty.dat", "cty.SYN", "district.CTL", "district.SYN", "template.427"})
            QVERIFY2(QFileInfo::exists(own + "/" + file), file);
        QVERIFY(window.form->statusBar()->currentMessage().contains(own));
        QCOMPARE(messages.messages, std::vector<std::string>{});
    }
    // Said once: the next start finds the folder as it was left.
    QDir::setCurrent(QString::fromStdString(dir.path().string()));
    // The working folder was set back to the one without settings, so this start has to find the
    // user's folder by itself again and cannot just inherit it from the first.
    Window again;
    QCOMPARE(QDir::currentPath(), userFolders->dataHome() + "/tavrin");
    QVERIFY(again.form->statusBar()->currentMessage().isEmpty());
}

// Here Contest.ini exists but is empty, which is a different case from no file at all: the program
// reports one message and closes instead of moving to the user's folder.
void MainWindowTest::startsWithUnreadableSettingsAndCloses()
{
    TempDir dir;
    dir.write("Contest.ini", "");
    ScopedWorkingDir cwd(dir.path());
    MessageRecorder messages;
    Window window;
    // QTRY_VERIFY keeps the event loop running until the form is hidden or the wait runs out, so
    // the test also holds when the form closes only after its constructor has returned.
    QTRY_VERIFY(!window.form->isVisible());
    QCOMPARE(messages.messages.size(), std::size_t(1));
    QVERIFY(theApp == nullptr);
}

// Compares the whole menu tree three times, at the start, with one log open and after closing it,
// so an item that is wrongly enabled, renamed or moved shows up in any of these states.
void MainWindowTest::menusAtStartAndAfterOpenAndClose()
{
    WindowWorkspace workspace;
    MessageRecorder messages;
    Window window;
    QCOMPARE(window.form->windowTitle(), QStringLiteral("Tavrin Contest Application"));
    QCOMPARE(window.form->size(), QSize(729, 512));
    QCOMPARE(menuTree(*window.form->menuBar()), QString(contestMenuAtStart) + noSlots + menusAfterSlots);

    window.open(workspace.path(0));
    // The list holds exactly one title, which also proves that opening asked for a file once.
    QCOMPARE(window.dialogs->titles, std::vector<QString>{QStringLiteral("Open contest file")});
    QCOMPARE(window.dialogs->requests.back().defaultExtension, QStringLiteral("QZV"));
    QCOMPARE(window.dialogs->requests.back().filter,
             QStringLiteral("QZV contest files (*.qzv)|*.QZV|All Files (*.*)|*.*"));
    // The expected tree is the starting one with the changed lines replaced; Import goes off while
    // a log is open. The leading spaces matter: "  Export off" needs two of them before the word,
    // so it does not match "Custom Export off", which has one there and stays off. The slot line
    // begins with a line end because the constant stops after "Slots".
    QString opened = QString(contestMenuAtStart)
                         .replace("  Import\n", "  Import off\n")
                         .replace("  Export off\n", "  Export\n")
                         .replace("  Check Entry off\n", "  Check Entry\n")
                         .replace("  Open &Recent off\n", "  Open &Recent\n    &1 " + workspace.path(0) + "\n")
                         .replace("  Close off\n", "  Close\n")
                         .replace("  &Save [Ctrl+S] off\n", "  &Save [Ctrl+S]\n")
                         .replace("  Modify details off\n", "  Modify details\n") +
                     QStringLiteral("\n  %1 [1] *\n").arg(workspace.path(0)) + menusAfterSlots;
    QCOMPARE(menuTree(*window.form->menuBar()), opened);
    QCOMPARE(window.form->windowTitle(), "Tavrin Contest Application : " + workspace.path(0));

    window.form->CloseAction->trigger();
    // Closing returns every item to its starting state but one: Open Recent stays enabled and
    // lists the file just closed, as number 1.
    QCOMPARE(menuTree(*window.form->menuBar()),
             QString(contestMenuAtStart)
                     .replace("  Open &Recent off\n", "  Open &Recent\n    &1 " + workspace.path(0) + "\n") +
                 noSlots + menusAfterSlots);
    QCOMPARE(window.form->windowTitle(), QStringLiteral("Tavrin Contest Application"));
    QCOMPARE(messages.messages, std::vector<std::string>{});
}

void MainWindowTest::hints()
{
    WindowWorkspace workspace;
    MessageRecorder messages;
    Window window;
    QCOMPARE(window.form->FileOpen1->toolTip(), QStringLiteral("Open"));
    QCOMPARE(window.form->FileOpen1->statusTip(), QStringLiteral("Open a file"));
    QCOMPARE(window.form->HelpAbout1->statusTip(),
             QStringLiteral("Displays program information, version number, and copyright"));
    QCOMPARE(window.form->FileSaveAs1->text(), QStringLiteral("Save &As..."));
    QCOMPARE(window.form->FileSaveAs1->statusTip(), QStringLiteral("Save current file with different name"));
    // A submenu's hint is read from its menuAction, since that is the item the user points at in
    // the menu bar.
    QCOMPARE(window.form->ContestMenu->menuAction()->statusTip(), QStringLiteral("File related commands"));
    QCOMPARE(window.form->EditMenu->menuAction()->statusTip(), QStringLiteral("Edit commands"));
    QCOMPARE(window.form->HelpMenu->menuAction()->statusTip(), QStringLiteral("Help topics"));
}

// The command line's table of the same contest is the expected value, so the grid and the command
// cannot drift apart in titles, order or format without this test failing.
void MainWindowTest::gridShowsWhatTheTableCommandPrints()
{
    WindowWorkspace workspace;
    MessageRecorder messages;
    // Starts at -1 so that a status the call did not set cannot pass for success.
    int status = -1;
    const QString printed = cliPrints({"table", WindowWorkspace::name(0)}, status);
    QCOMPARE(status, 0);

    Window window;
    const QsoTableModel& grid = *window.form->qsoModel;
    // With no contest the model still has one cell, which carries the notice, so code that counts
    // rows cannot take a count above zero as a sign of an open contest.
    QCOMPARE(grid.rowCount(), 1);
    QCOMPARE(grid.columnCount(), 1);
    QCOMPARE(grid.index(0, 0).data().toString(), QStringLiteral("No contest open"));

    window.open(workspace.path(0));
    QString shown;
    // Rebuilds the command's layout: a tab goes before each column except the first, and a line
    // end after each row. Three columns A, B and C give "A", tab, "B", tab, "C" and a line end.
    for (int column = 0; column < grid.columnCount(); ++column)
        shown += (column ? "\t" : "") + grid.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    shown += "\n";
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < grid.columnCount(); ++column)
            shown += (column ? "\t" : "") + grid.index(row, column).data().toString();
        shown += "\n";
    }
    QCOMPARE(grid.rowCount(), int(testQsos.size()) + 1); // the blank entry too
    QCOMPARE(shown, printed);

    // Columns are as wide as their samples in the grid's font.
    std::vector<std::string> titles, samples;
    fillColumnLayout(titles, samples);
    const QFontMetrics metrics(window.form->QSOGrid->font());
    // One column stands for the rest here. The width is measured with the grid's own font, so
    // changing that font has to change the widths too; the pixel size is checked next for that
    // reason.
    QCOMPARE(window.form->QSOGrid->columnWidth(16), metrics.horizontalAdvance(QString::fromStdString(samples[16])));
    QCOMPARE(window.form->QSOGrid->font().pixelSize(), 11);
}

// Follows the star that marks the current log through opening, choosing, a refused choice and
// closing. A slot keeps its number when another one is closed.
void MainWindowTest::slotsSwitchAndClose()
{
    WindowWorkspace workspace(3);
    MessageRecorder messages;
    Window window;
    for (int i = 0; i < 3; ++i)
        window.open(workspace.path(i));
    // Opening a log makes it current, so after three the star is on the last.
    QCOMPARE(window.slotCaptions(), (QStringList{workspace.path(0), workspace.path(1), workspace.path(2) + "*"}));

    window.form->selectSlot(window.form->Slots1->actions()[0]);
    QCOMPARE(window.slotCaptions().mid(0, 3),
             (QStringList{workspace.path(0) + "*", workspace.path(1), workspace.path(2)}));
    QCOMPARE(window.form->windowTitle(), "Tavrin Contest Application : " + workspace.path(0));
    QCOMPARE(window.form->qsoModel->rowCount(), int(testQsos.size()) + 1);

    // selectSlot takes the slot from the action's data, so a loose action can ask for one that the
    // menu does not offer. With three logs open slot 5 is empty; the request is reported and the
    // current log stays as it was.
    QAction freeSlot;
    freeSlot.setData(5);
    window.form->selectSlot(&freeSlot);
    QCOMPARE(messages.messages, std::vector<std::string>{"No contest in this slot"});
    QCOMPARE(window.slotCaptions()[0], workspace.path(0) + "*");

    // Closing the current log makes the lowest remaining one current.
    window.form->selectSlot(window.form->Slots1->actions()[1]);
    window.form->CloseAction->trigger();
    // Slot 1 was current when it was closed. The star goes to the first log and not to the third,
    // and the window title follows it.
    QCOMPARE(window.slotCaptions(), (QStringList{workspace.path(0) + "*", workspace.path(2)}));
    // The item is now second in the menu but still answers to key 3, because the key comes from
    // the slot and not from the place in the list.
    QCOMPARE(window.form->Slots1->actions()[1]->shortcut(), QKeySequence(QStringLiteral("3")));
    QCOMPARE(window.form->windowTitle(), "Tavrin Contest Application : " + workspace.path(0));
    // Two logs are still open, so Import has to stay off.
    QVERIFY(!window.form->Import1->menuAction()->isEnabled());
}

// Eleven logs are one more than the ten digit keys. Slots 1 to 9 take their own digit, the tenth
// takes 0 and the eleventh has no key, though it can still be opened and made current.
void MainWindowTest::elevenLogs()
{
    WindowWorkspace workspace(11);
    MessageRecorder messages;
    Window window;
    for (int i = 0; i < 11; ++i)
        window.open(workspace.path(i));
    const QList<QAction*> items = window.form->Slots1->actions();
    QCOMPARE(items.size(), 11);
    QCOMPARE(items[10]->text(), workspace.path(10));
    QCOMPARE(items[0]->shortcut(), QKeySequence(QStringLiteral("1")));
    QCOMPARE(items[8]->shortcut(), QKeySequence(QStringLiteral("9")));
    QCOMPARE(items[9]->shortcut(), QKeySequence(QStringLiteral("0")));
    QCOMPARE(items[10]->shortcut(), QKeySequence());
    QVERIFY(items[10]->isChecked());

    // Key 1 chooses slot 1, key 0 slot 10: no other item shares them.
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    // Shortcuts reach only the active window, hence the wait just before. The eleventh log is
    // current at this point, so each of the two key presses has to change currentContest to pass.
    QTest::keyClick(window.form.get(), Qt::Key_1);
    QCOMPARE(currentContest, theApp->slots[0]->contest);
    QTest::keyClick(window.form.get(), Qt::Key_0);
    QCOMPARE(currentContest, theApp->slots[9]->contest);
    QCOMPARE(messages.messages, std::vector<std::string>{});
}

// Tries three outcomes of an export in turn: a target that may not be written, a folder that is
// not there and a file written in full. The messages are cleared between them so that each check
// sees only its own.
void MainWindowTest::exports()
{
    WindowWorkspace workspace;
    MessageRecorder messages;
    Window window;
    window.open(workspace.path(0));

    // An existing read-only target is left alone.
    workspace.files.dir.write("locked.LOG", "keep me");
    const std::string locked = workspace.files.dir.file("locked.LOG");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    // The answer has to be waiting before the trigger, since the export asks for the file inside
    // that call.
    window.dialogs->answers.push_back(QString::fromStdString(locked));
    window.exportItem(QStringLiteral(".LOG"))->trigger();
    QCOMPARE(messages.messages, std::vector<std::string>{"File is Read Only"});
    QCOMPARE(workspace.files.dir.read("locked.LOG"), std::string("keep me"));
    // The dialog is offered the contest's name without its extension and the contest's own folder.
    // This reference points into the list of requests, so it is used up before the next export
    // adds to that list.
    const FileRequest& asked = window.dialogs->requests.back();
    QCOMPARE(asked.fileName, QStringLiteral("test0"));
    QCOMPARE(asked.directory, QString::fromStdString(workspace.files.dir.path().string()));
    QCOMPARE(asked.defaultExtension, QStringLiteral("LOG"));
    QCOMPARE(asked.filter, QStringLiteral("RSGB Log files (*.log)|*.LOG|All Files (*.*)|*.*"));

    // A folder that does not exist cannot take the file.
    messages.messages.clear();
    window.dialogs->answers.push_back(QString::fromStdString(workspace.files.dir.file("missing/out.ADI")));
    window.exportItem(QStringLiteral(".ADI"))->trigger();
    // The message carries the full path and the system's reason, so the user can tell a missing
    // folder from other failures.
    QCOMPARE(messages.messages,
             std::vector<std::string>{"Failed to create export file " + workspace.files.dir.file("missing/out.ADI") +
                                      ": No such file or directory\n"});

    messages.messages.clear();
    window.dialogs->answers.push_back(QString::fromStdString(workspace.files.dir.file("out.PRN")));
    window.exportItem(QStringLiteral(".PRN"))->trigger();
    QCOMPARE(messages.messages, std::vector<std::string>{});
    QCOMPARE(window.dialogs->requests.back().defaultExtension, QStringLiteral("PRN"));
    // The expected text is made from the same open contest, so the check is that the menu item
    // picks the listing format and that the file holds all of it.
    QCOMPARE(workspace.files.dir.read("out.PRN"), ContestWorkspace::exportText(*currentContestLog(), ekPrintListing));
    // Only the beginning is compared, which leaves the score itself out of this test.
    QVERIFY2(window.form->statusBar()->currentMessage().startsWith("wrote out.PRN: 3 contacts, claimed score "),
             qPrintable(window.form->statusBar()->currentMessage()));
}

// Runs the details dialog three times on one contest: cancelled, corrected after a wrong locator,
// and cancelled after a wrong locator. In this test editor 1 is the band, 3 the locator and 9 the
// scoring.
void MainWindowTest::modifyDetails()
{
    WindowWorkspace workspace;
    MessageRecorder messages;
    Window window;
    window.open(workspace.path(0));
    // The reference can be kept over all three runs because the dialog changes the contest in
    // place. After a save it has to be fetched again, as the contest is then read back from its
    // file.
    contest& log = *currentContestLog();
    const std::string locatorBefore = log.myLocator.loc;

    // Cancel changes nothing.
    whenModalShows([](QWidget* dialog) {
        auto* details = static_cast<TContestEntryDetails*>(dialog);
        static_cast<QLineEdit*>(details->editor(3))->setText(QStringLiteral("JO01EH"));
        details->Button2->click();
    });
    window.form->Modifydetails1->trigger();
    QCOMPARE(log.myLocator.loc, locatorBefore);

    // A wrong locator is stored, reported and offered again; a right one ends the loop.
    QString offeredAgain;
    whenModalShows([&offeredAgain](QWidget* dialog) {
        auto* details = static_cast<TContestEntryDetails*>(dialog);
        QCOMPARE(details->windowTitle(), QStringLiteral("Details of Contest Entry"));
        QCOMPARE(details->O32InspectorGrid1->rowCount(), 40); // the header's 23, the station's 17
        static_cast<QLineEdit*>(details->editor(3))->setText(QStringLiteral("XX99"));
        static_cast<QComboBox*>(details->editor(9))->setCurrentText(QStringLiteral("Points/QSO"));
        // The handler for the second dialog is set from inside the first, before its Button1 is
        // clicked, because the wrong locator makes the second one open during the same trigger
        // call.
        whenModalShows([&offeredAgain](QWidget* again) {
            auto* secondDetails = static_cast<TContestEntryDetails*>(again);
            auto* locator = static_cast<QLineEdit*>(secondDetails->editor(3));
            offeredAgain = locator->text();
            locator->setText(QStringLiteral("JO01EH"));
            secondDetails->Button1->click();
        });
        details->Button1->click();
    });
    window.form->Modifydetails1->trigger();
    QCOMPARE(messages.messages, std::vector<std::string>{"Invalid locator"});
    // The second dialog shows XX99, so the user corrects the entry instead of typing it anew.
    QCOMPARE(offeredAgain, QStringLiteral("XX99"));
    QCOMPARE(log.myLocator.loc, std::string("JO01EH"));
    QVERIFY(log.homeValid);
    // The scoring was chosen in the first dialog and not touched in the second, so the value 1
    // shows that other entries survive the retry.
    QCOMPARE(int(log.scoring), 1);

    // Cancel after an invalid locator leaves the contest as it was before the dialog.
    messages.messages.clear();
    // The first dialog changes two fields, and by the time the second is cancelled the wrong
    // locator has already been stored. Cancel therefore has to bring back both band and locator,
    // and homeValid with them.
    whenModalShows([](QWidget* dialog) {
        auto* details = static_cast<TContestEntryDetails*>(dialog);
        static_cast<QLineEdit*>(details->editor(1))->setText(QStringLiteral("70 cm"));
        static_cast<QLineEdit*>(details->editor(3))->setText(QStringLiteral("XX99"));
        whenModalShows([](QWidget* again) { static_cast<TContestEntryDetails*>(again)->Button2->click(); });
        details->Button1->click();
    });
    // Still the old band: the handler above has only been registered and runs inside the trigger
    // below.
    const std::string bandBefore = log.band;
    window.form->Modifydetails1->trigger();
    QCOMPARE(messages.messages, std::vector<std::string>{"Invalid locator"});
    QCOMPARE(log.myLocator.loc, std::string("JO01EH"));
    QCOMPARE(log.band, bandBefore);
    QVERIFY(log.homeValid);
}

// The command line's check of the same file is the expected text, as with the table. The test then
// follows findings to their contacts by signal and by key.
void MainWindowTest::checkEntryShowsTheReport()
{
    WindowWorkspace workspace;
    MessageRecorder messages;
    int status = -1;
    const QString printed = cliPrints({"check", WindowWorkspace::name(0)}, status);
    // The check command ends with 1 for this log, which has findings of error kind; the table
    // command ended with 0.
    QCOMPARE(status, 1);

    Window window;
    window.open(workspace.path(0));
    window.form->CheckEntry1->trigger();
    TCheckReportDialog* report = window.form->checkReport;
    QVERIFY(report && report->isVisible());
    QCOMPARE(report->windowTitle(), QStringLiteral("Check Entry"));
    QString shown;
    for (int i = 0; i < report->Report->count(); ++i)
        shown += report->Report->item(i)->text() + "\n";
    QCOMPARE(shown, printed);
    // Guards against a comparison that passes because neither side reports an error.
    QVERIFY(shown.contains(QStringLiteral("error: ")));

    // A finding leads to its contact in the grid and opens it for editing; the counts line leads nowhere.
    const auto cancelTheContact = [] { whenModalShows([](QWidget* dialog) { dialog->close(); }); };
    // value(0) gives a null pointer when nothing is found, so the next line fails the test instead
    // of the program crashing.
    QListWidgetItem* noLocator = report->Report->findItems("F6XYZ", Qt::MatchContains).value(0);
    QVERIFY(noLocator);
    // A handler serves one dialog, so it is set again before each activation that opens a contact.
    // Without it the contact's dialog would wait for a user.
    cancelTheContact();
    // Sent as a signal because the click that activates an item, single or double, depends on the
    // platform's style.
    Q_EMIT report->Report->itemActivated(noLocator);
    QCOMPARE(window.form->QSOGrid->selectionModel()->selectedRows().value(0).row(), 1);
    // The last item is the counts line. No handler is set here since no dialog may open, and the
    // selection has to stay on row 1.
    Q_EMIT report->Report->itemActivated(report->Report->item(report->Report->count() - 1));
    QCOMPARE(window.form->QSOGrid->selectionModel()->selectedRows().value(0).row(), 1);
    report->Report->setCurrentItem(report->Report->findItems("duplicate", Qt::MatchContains).value(0));
    report->Report->setFocus();
    cancelTheContact();
    QTest::keyClick(report->Report, Qt::Key_Return);
    QCOMPARE(window.form->QSOGrid->selectionModel()->selectedRows().value(0).row(), 2);
    QVERIFY(report->isVisible()); // Enter leads to the contact and leaves the list open

    // One contact's findings only.
    window.form->showFindings(2);
    // The same dialog now lists only what concerns contact 2, the row that the duplicate led to,
    // and the counts line is gone as well.
    QCOMPARE(report->Report->count(), 1);
    QVERIFY(report->Report->item(0)->text().contains("G4ABC"));
    QCOMPARE(messages.messages, std::vector<std::string>{});
}

// Qt Test pairs this with imports by its name and runs that test once for each row. The columns
// have to be fetched there under the same names and types.
void MainWindowTest::imports_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("offeredLocator"); // what the details dialog shows first
    QTest::addColumn<QStringList>("calls");
    // The tags are in capitals in the first record and in small letters in the second, and both
    // have to be read. The number in a tag is the length of its value: 5 for G4AAA.
    QTest::newRow("adif") << "entry.adi"
                          << "Log\n<EOH>\n<CALL:5>G4AAA<QSO_DATE:8>20031214<TIME_ON:4>1200<EOR>\n"
                             "<call:5>G4BBB<qso_date:8>20031214<time_on:4>1201<eor>\n"
                          << "ADIF files (*.adi;*.adif)|*.ADI;*.ADIF|All Files (*.*)|*.*"
                          << "" << QStringList{"G4AAA", "G4BBB"};
    QTest::newRow("rsgb") << "entry.LOG"
                          << "Cover sheet\n\n031214 1200 144  J3E  G4AAA\n031214 1205 144  J3E  G4BBB\n"
                          << "RSGB Log files (*.log)|*.LOG|All Files (*.*)|*.*"
                          << "" << QStringList{"G4AAA", "G4BBB"};
    // The only row whose file brings a locator, so the dialog has to offer it. The ERROR record
    // keeps its place with an empty call, which makes three contacts and not two.
    QTest::newRow("edi") << "entry.edi"
                         << "[REG1TEST;1]\nPCall=G4XYZ\nPWWLo=JO01EH\nPBand=144 MHz\n[QSORecords;3]\n"
                            "031214;1200;G4AAA;1;59;001;59;011;;IO81QL;;;;;\n"
                            "031214;1201;ERROR;1;59;002;;;;;0;;;;\n"
                            "031214;1202;G4BBB;1;59;003;59;004;;IO92;;;;;\n"
                         << "EDI entry files (*.edi)|*.EDI|All Files (*.*)|*.*"
                         << "JO01EH" << QStringList{"G4AAA", "", "G4BBB"}; // the ERROR record a deleted contact
}

// Each import format through the Import menu, the details dialog answered as a user would.
void MainWindowTest::imports()
{
    QFETCH(QString, file);
    QFETCH(QString, bytes);
    QFETCH(QString, filter);
    QFETCH(QString, offeredLocator);
    QFETCH(QStringList, calls);
    WindowWorkspace workspace(0);
    MessageRecorder messages;
    Window window;
    workspace.files.dir.write(file.toStdString(), bytes.toStdString());
    const QString source = QString::fromStdString(workspace.files.dir.file(file.toStdString()));
    // The contest is made beside its source under the same name: entry.adi gives entry.QZV.
    const QString target = source.left(source.lastIndexOf(u'.')) + ".QZV";

    // The capital form serves twice, as the menu item's text after a dot and as the default
    // extension expected in the request.
    const QString extension = file.section(u'.', -1).toUpper();
    QAction* item = window.importItem("." + extension);
    QVERIFY(item && item->isEnabled());
    window.dialogs->answers.push_back(source);
    QString shownLocator;
    whenModalShows([&shownLocator](QWidget* dialog) {
        auto* details = qobject_cast<TContestEntryDetails*>(dialog);
        QVERIFY(details);
        auto* locator = static_cast<QLineEdit*>(details->editor(3));
        shownLocator = locator->text().trimmed(); // a new contest's is blank
        // The locator is typed only when none was offered. The EDI row's own locator is left
        // alone, so the later check on the contest shows that it came from the file.
        if (shownLocator.isEmpty())
            locator->setText(QStringLiteral("IO91WM"));
        details->Button1->click();
    });
    item->trigger();

    QCOMPARE(window.dialogs->titles.back(), QStringLiteral("Open contest file"));
    QCOMPARE(window.dialogs->requests.back().filter, filter);
    QCOMPARE(window.dialogs->requests.back().defaultExtension, extension);
    QCOMPARE(shownLocator, offeredLocator);
    QCOMPARE(window.slotCaptions(), (QStringList{target + "*"}));
    QCOMPARE(window.form->windowTitle(), "Tavrin Contest Application : " + target);
    QVERIFY(!window.form->Import1->menuAction()->isEnabled());
    QVERIFY(window.form->Export1->menuAction()->isEnabled());
    const QsoTableModel& grid = *window.form->qsoModel;
    // One row more than the calls, for the blank entry at the end.
    QCOMPARE(grid.rowCount(), int(calls.size()) + 1);
    int callColumn = 0;
    // The column is looked up by its title, so the test does not depend on the order of the
    // columns.
    while (callColumn < grid.columnCount() && grid.headerData(callColumn, Qt::Horizontal, Qt::DisplayRole) != "Call")
        ++callColumn;
    QStringList shownCalls;
    // Stops before the blank last row: with three calls the grid has four rows and rows 0 to 2 are
    // read.
    for (int row = 0; row + 1 < grid.rowCount(); ++row)
        shownCalls << grid.index(row, callColumn).data().toString();
    QCOMPARE(shownCalls, calls);
    // The count includes the deleted contact, so the EDI row expects "imported 3 contacts into
    // entry.QZV".
    QCOMPARE(window.form->statusBar()->currentMessage(),
             QStringLiteral("imported %1 contacts into %2").arg(calls.size()).arg(QFileInfo(target).fileName()));
    QCOMPARE(currentContestLog()->myLocator.loc,
             offeredLocator.isEmpty() ? std::string("IO91WM") : offeredLocator.toStdString());
    // A null cursor means that each override set during the import was also restored; one left
    // over would stay over the whole application.
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(messages.messages, std::vector<std::string>{});
}

// The source has been chosen and only the details are refused. No file, slot, title or cursor may
// remain, and Import has to be usable for another try.
void MainWindowTest::cancelInTheImportDetailsCreatesNothing()
{
    WindowWorkspace workspace(0);
    MessageRecorder messages;
    Window window;
    workspace.files.dir.write("entry.adi", "<CALL:5>G4AAA<EOR>");
    window.dialogs->answers.push_back(QString::fromStdString(workspace.files.dir.file("entry.adi")));
    whenModalShows([](QWidget* dialog) { static_cast<TContestEntryDetails*>(dialog)->Button2->click(); });
    window.importItem(QStringLiteral(".ADI"))->trigger();
    QVERIFY(!std::filesystem::exists(workspace.files.dir.path() / "entry.QZV"));
    QCOMPARE(currentContest, nullptr);
    QCOMPARE(window.slotCaptions(), QStringList{});
    QVERIFY(!window.form->Slots1->menuAction()->isEnabled());
    QVERIFY(window.form->Import1->menuAction()->isEnabled());
    QCOMPARE(window.form->windowTitle(), QStringLiteral("Tavrin Contest Application"));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(messages.messages, std::vector<std::string>{});
}

// The program's own enquiry dialog asks before a file is replaced; the user may change the name.
void MainWindowTest::anExistingImportTargetIsAskedAbout()
{
    WindowWorkspace workspace(1);
    // The real message sink is used here in place of the recorder, because the question itself is
    // under test. It is declared before the scope object that installs it and so outlives it.
    GuiMessageSink dialogs;
    ScopedMessageSink seam(dialogs);
    Window window;
    workspace.files.dir.write("entry.adi", "<CALL:5>G4AAA<EOR>");
    // A real contest takes the name that the import would use, entry.QZV, so there is something to
    // lose if the answer is not followed.
    std::filesystem::rename(workspace.files.dir.path() / WindowWorkspace::name(0),
                            workspace.files.dir.path() / "entry.QZV");
    const std::string keptBytes = workspace.files.dir.read("entry.QZV");
    const QString kept = QString::fromStdString(workspace.files.dir.file("entry.QZV"));
    const QString other = QString::fromStdString(workspace.files.dir.file("other.QZV"));
    window.dialogs->answers.push_back(QString::fromStdString(workspace.files.dir.file("entry.adi")));
    QString prompt;
    // Two dialogs follow each other within one trigger: the enquiry first, then the details. The
    // handler for the second is set before Button1 closes the first.
    whenModalShows([&](QWidget* dialog) {
        auto* enquiry = qobject_cast<TEnquireDlg*>(dialog);
        QVERIFY(enquiry);
        QCOMPARE(enquiry->windowTitle(), QStringLiteral("Enquire value"));
        QCOMPARE(enquiry->EnqValue->text(), kept);
        prompt = enquiry->PromptLabel->text();
        enquiry->EnqValue->setText(other);
        whenModalShows([](QWidget* details) {
            static_cast<QLineEdit*>(static_cast<TContestEntryDetails*>(details)->editor(3))->setText("IO91WM");
            static_cast<TContestEntryDetails*>(details)->Button1->click();
        });
        enquiry->Button1->click();
    });
    window.importItem(QStringLiteral(".ADI"))->trigger();
    QCOMPARE(prompt, "File " + kept + " already exists; Replace?");
    QCOMPARE(window.form->windowTitle(), "Tavrin Contest Application : " + other);
    // One imported call and the blank entry. Together with the unchanged bytes of entry.QZV this
    // shows that the import went to the new name only.
    QCOMPARE(window.form->qsoModel->rowCount(), 2);
    QCOMPARE(workspace.files.dir.read("entry.QZV"), keptBytes);
}

// Save writes to the contest's own file and Save As moves the window to the new one, so the later
// plain save is aimed at copy.qzv. The refused writes come last because they leave that file
// read-only.
void MainWindowTest::saveAndSaveAsWriteTheEditedContest()
{
    WindowWorkspace workspace;
    MessageRecorder messages;
    Window window;
    window.open(workspace.path(0));
    const long long scoreBefore = currentContestLog()->scoreTotal;
    whenModalShows([](QWidget* dialog) {
        auto* details = static_cast<TContestEntryDetails*>(dialog);
        static_cast<QLineEdit*>(details->editor(3))->setText(QStringLiteral("JO01EH"));
        details->Button1->click();
    });
    window.form->Modifydetails1->trigger();
    const long long rescored = currentContestLog()->scoreTotal;
    // The dialog has only been accepted and nothing saved yet, so the new score comes from the
    // change of locator alone.
    QVERIFY2(rescored != scoreBefore, "distances are from the new locator at once");

    window.form->FileSave1->trigger();
    QCOMPARE(messages.messages, std::vector<std::string>{});
    // The contest shown is the one read back from its file: the details and scores were saved.
    contest& saved = *currentContestLog();
    // Had the locator stayed in memory only, the contest read back would carry the old one. The
    // score and the number of contacts, blank entry included, are compared for the same reason.
    QCOMPARE(saved.myLocator.loc, std::string("JO01EH"));
    QCOMPARE(saved.scoreTotal, rescored);
    QCOMPARE(saved.contactTotal(), int(testQsos.size()) + 1);
    QVERIFY(window.form->qsoModel->hasContest());

    const QString copy = QString::fromStdString(workspace.files.dir.file("copy.qzv"));
    window.dialogs->answers.push_back(copy);
    window.form->FileSaveAs1->trigger();
    QCOMPARE(messages.messages, std::vector<std::string>{});
    QCOMPARE(window.form->windowTitle(), "Tavrin Contest Application : " + copy);
    // Nothing changed between the two saves, so both files have to be equal byte for byte.
    QCOMPARE(workspace.files.dir.read("copy.qzv"), workspace.files.dir.read(WindowWorkspace::name(0)));

    // Neither a read-only target nor a file that is not a contest is written.
    std::filesystem::permissions(workspace.files.dir.file("copy.qzv"), std::filesystem::perms::owner_read);
    const std::string before = workspace.files.dir.read("copy.qzv");
    window.form->FileSave1->trigger();
    workspace.files.dir.write("notes.txt", "notes");
    window.dialogs->answers.push_back(QString::fromStdString(workspace.files.dir.file("notes.txt")));
    window.form->FileSaveAs1->trigger();
    // Both refusals in the order they were made: the plain save on the read-only copy, then Save
    // As on the text file. The contest has to stay open after them.
    QCOMPARE(messages.messages,
             (std::vector<std::string>{"File is Read Only", "Cannot replace " + workspace.files.dir.file("notes.txt") +
                                                                ": not a contest file"}));
    QCOMPARE(workspace.files.dir.read("copy.qzv"), before);
    QCOMPARE(workspace.files.dir.read("notes.txt"), std::string("notes"));
    QVERIFY(window.form->qsoModel->hasContest());
}

// The settings are damaged while a log is open, so the close runs into an error and shows a box.
// The window can be painted while that box is up, so the grid must have let go of the contest
// before then.
void MainWindowTest::closingWithABrokenSettingsFileShowsNoFreedContest()
{
    WindowWorkspace workspace;
    GuiMessageSink dialogs;
    ScopedMessageSink seam(dialogs);
    Window window;
    window.open(workspace.path(0));
    workspace.files.dir.write("Contest.ini", "no sections here\n");
    // Starts as true so that the test also fails when no box appears and the handler does not run.
    bool gridHeldAContest = true;
    whenModalShows([&](QWidget* box) {
        gridHeldAContest = window.form->qsoModel->hasContest();
        // repaint draws at once instead of queueing, so the grid is drawn while the box is still
        // open.
        window.form->QSOGrid->viewport()->repaint();
        box->close();
    });
    window.form->CloseAction->trigger();
    QVERIFY(!gridHeldAContest);
    QCOMPARE(currentContest, nullptr);
}

void MainWindowTest::locCalcIsMadeOnce()
{
    WindowWorkspace workspace;
    MessageRecorder messages;
    Window window;
    window.form->LocCalc1->trigger();
    // QPointer turns null when its object is deleted. Checking it again after the close proves
    // that the form was only hidden, so the locator typed in it is still there when it is shown
    // again.
    QPointer<TLocCalcForm> first = window.form->locCalc;
    QVERIFY(first && first->isVisible());
    first->S1Loc->setText(QStringLiteral("IO81QL"));
    first->close();
    QVERIFY(first && !first->isVisible());
    window.form->LocCalc1->trigger();
    QCOMPARE(window.form->locCalc.data(), first.data());
    QVERIFY(first->isVisible());
    QCOMPARE(first->S1Loc->text(), QStringLiteral("IO81QL"));
}

// The Edit menu belongs to the main window but has to act on whichever field has the focus, here
// one in another window.
void MainWindowTest::editCommandsActOnTheFocusedField()
{
    WindowWorkspace workspace;
    MessageRecorder messages;
    Window window;
    window.form->LocCalc1->trigger();
    TLocCalcForm* calc = window.form->locCalc;
    // A field gets the focus only in an active window, and activation comes through the event
    // loop; hence this wait and the repeated tries after each setFocus.
    QVERIFY(QTest::qWaitForWindowActive(calc));
    QClipboard* clipboard = QApplication::clipboard();

    calc->S1Loc->setText(QStringLiteral("IO81QL"));
    calc->S1Loc->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), calc->S1Loc);
    calc->S1Loc->setSelection(0, 4);
    window.form->EditCopy1->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("IO81"));
    QCOMPARE(calc->S1Loc->text(), QStringLiteral("IO81QL"));

    // Four characters in, two long: "QL" goes to the clipboard and "IO81" stays. The copy before
    // it had to leave the field whole.
    calc->S1Loc->setSelection(4, 2);
    window.form->EditCut1->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("QL"));
    QCOMPARE(calc->S1Loc->text(), QStringLiteral("IO81"));

    calc->S2Loc->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), calc->S2Loc);
    window.form->EditPaste1->trigger();
    QCOMPARE(calc->S2Loc->text(), QStringLiteral("QL"));
    QCOMPARE(calc->S1Loc->text(), QStringLiteral("IO81"));

    // Without a text field in focus the commands do nothing.
    window.form->activateWindow();
    // The focus has to leave the form's fields for the grid; otherwise the paste and the cut below
    // would still find a text field.
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    window.form->QSOGrid->setFocus();
    window.form->EditPaste1->trigger();
    window.form->EditCut1->trigger();
    // A cut that still acted on something would have put other text here.
    QCOMPARE(clipboard->text(), QStringLiteral("QL"));
    QVERIFY(messages.messages.empty());
}

// Makes a full QApplication before the tests, which widgets, the clipboard and focus need. The
// include after it brings in the meta-object code, required because the Q_OBJECT class is defined
// in this source file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
