/*
 * Runs the main window: it builds the menus, the grid and the docked summary, then turns commands,
 * drops and window events into work on the current contest. The methods share currentContest, the
 * slots of theApp and the grid model. Code that replaces or closes a contest first makes the model
 * release it; fillQsoGrid and rebuildSlotsMenu afterwards bring the grid, summary, title and
 * command states back in line. The application is started at first show, not in the constructor,
 * and stopApplication ends it. unsavedDetails_ marks contests whose details were changed but not
 * yet saved.
 */
#include "ui/base_app_form.h"

#include "ui/about_box.h"
#include "ui/application_title.h"
#include "ui/cell_delegate.h"
#include "ui/check_report_dialog.h"
#include "ui/core.h"
#include "ui/details_dialog.h"
#include "ui/export_menu_formats.h"
#include "ui/loc_calc_form.h"
#include "ui/program_icon.h"
#include "ui/qso_header_view.h"
#include "ui/qso_table_model.h"
#include "ui/qt_text.h"
#include "ui/summary_panel.h"
#include "ui/wait_cursor.h"
#include "ui/window_import_ui.h"
#include "ui/window_settings.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QUrl>

#include <algorithm>

namespace {

// Captions and patterns alternate between the bars, so this text holds two filters.
const char* const contestFilter = "QZV contest files (*.qzv)|*.QZV|All Files (*.*)|*.*";

// A hint is "short|long": the short part is the tool tip, the long part goes to the status bar.
void setHint(QAction* action, const QString& hint)
{
    // "Open|Open a file" gives the tool tip "Open" and the status text "Open a file". A hint
    // without a bar serves as both.
    const QString shortHint = hint.section(u'|', 0, 0);
    action->setToolTip(shortHint);
    action->setStatusTip(hint.contains(u'|') ? hint.section(u'|', 1) : shortHint);
}

// The owner becomes the action's parent and deletes it. An empty hint leaves the tool tip to Qt,
// which derives it from the caption.
QAction* makeAction(QWidget* owner, const QString& caption, const QString& hint, const QKeySequence& shortcut = {})
{
    auto* action = new QAction(caption, owner);
    if (!hint.isEmpty())
        setHint(action, hint);
    action->setShortcut(shortcut);
    return action;
}

// The size is in pixels, so it does not follow the screen's point scaling; the style hint picks
// another sans serif where Tahoma is not installed.
QFont gridFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

// A menu caption shows a file name as it is, not as mnemonics.
QString menuCaption(const std::string& fileName)
{
    // "R&D.qzv" becomes "R&&D.qzv", which a menu shows as "R&D.qzv". The window title has no
    // mnemonics, so it takes the name undoubled.
    return pathToQt(fileName).replace(u'&', QStringLiteral("&&"));
}

// What the scores of a contest depend on among its details.
struct ScoringSettings {
    // Modifydetails1Click compares one of these taken before its dialog with one taken after, and
    // rescores only when they differ. A new detail that affects scores must be added here as well.
    std::string locator;
    int scoring;
    bool countryMult, districtMult, locatorMult, extraMultFlag, allowMicrowaveLocs;
    // The defaulted comparison covers every member, so a member added above is compared without
    // further work.
    bool operator==(const ScoringSettings&) const = default;
};

ScoringSettings scoringSettings(const contest& log)
{
    // Values go to the members by position. Two flags in the wrong order would still compile, so
    // keep this list in step with the struct.
    return {log.myLocator.loc, log.scoring,       log.countryMult,       log.districtMult,
            log.locatorMult,   log.extraMultFlag, log.allowMicrowaveLocs};
}

} // namespace

// Builds the widgets only. Settling the folder and starting the application wait for the first
// showEvent.
TBaseAppForm::TBaseAppForm(QWidget* parent)
    : QMainWindow(parent), ContestPageControl(new QTabWidget), QSOGrid(new QTableView),
      qsoModel(new QsoTableModel(this)), summaryPanel(new SummaryPanel(this)), summaryLine(new QLabel),
      aboutBox(new TAboutBox(this)), fileDialogs_(std::make_unique<QtFileDialogs>())
{
    setWindowTitle(applicationTitle);
    setWindowIcon(programIcon());
    resize(729, 512);
    // The actions must exist first: the menus and the tool bar below take the pointers set here.
    createActions();
    createMenus();

    QToolBar* toolBar = addToolBar(QStringLiteral("ToolBar1"));
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setMovable(false);
    toolBar->addActions({FileNew1, FileOpen1, FileSave1});
    toolBar->addSeparator();
    toolBar->addActions({EditCut1, EditCopy1, EditPaste1});
    statusBar()->setSizeGripEnabled(true);
    // A normal widget, so that a passing message (an import's count, the working folder) takes the
    // whole bar while it shows instead of being squeezed beside the summary.
    statusBar()->addWidget(summaryLine, 1);
    addDockWidget(Qt::RightDockWidgetArea, summaryPanel);

    // The header is replaced before anything is set on it or connected to it, because settings
    // made on the earlier header would be lost with it.
    QSOGrid->setHorizontalHeader(new QsoHeaderView(QSOGrid));
    QSOGrid->setModel(qsoModel);
    QSOGrid->setItemDelegate(new QsoCellDelegate(QSOGrid));
    QSOGrid->setFont(gridFont());
    QSOGrid->horizontalHeader()->setFont(gridFont());
    QSOGrid->setFrameShape(QFrame::NoFrame);
    // The view never opens a cell editor by itself; a double click goes to editContact through the
    // connection below.
    QSOGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QSOGrid->setShowGrid(true);
    QSOGrid->verticalHeader()->hide();
    QSOGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QSOGrid->verticalHeader()->setDefaultSectionSize(24);
    QSOGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Lets a column become as narrow as its sample text or the user wants, below the style's usual
    // minimum.
    QSOGrid->horizontalHeader()->setMinimumSectionSize(1);
    QSOGrid->horizontalHeader()->setHighlightSections(false);
    ContestPageControl->addTab(QSOGrid, QStringLiteral("QSOs"));
    setUpMap();
    // Remembers the widths the user drags. fillQsoGrid sets widths too and raises the same signal,
    // so fillingGrid_ keeps those out; the single message column shown without a contest is not
    // remembered either.
    connect(QSOGrid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (fillingGrid_ || !qsoModel->hasContest())
            return;
        // The whole list is taken anew on each change, so entry i is the width of column i.
        columnWidths_.clear();
        for (int i = 0; i < qsoModel->columnCount(); ++i)
            columnWidths_ << QSOGrid->columnWidth(i);
    });
    // Without this Qt would not deliver drags to dragEnterEvent and dropEvent.
    setAcceptDrops(true);
    QSOGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    QSOGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QSOGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(QSOGrid, &QWidget::customContextMenuRequested, this, &TBaseAppForm::gridContextMenu);
    connect(QSOGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& at) { editContact(at.row()); });
    QSOGrid->installEventFilter(this);
    // This selection model came with setModel above. Another setModel call would bring a new one,
    // and this connection would have to be made again.
    connect(QSOGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TBaseAppForm::updateEditCommands);
    connect(qApp, &QApplication::focusChanged, this, &TBaseAppForm::updateEditCommands);
    setCentralWidget(ContestPageControl);

    // The plain title is kept because rebuildSlotsMenu appends a file name to it each time;
    // appending to the current title would pile the names up.
    baseCaption = windowTitle();
    fillQsoGrid();
}

TBaseAppForm::~TBaseAppForm()
{
    // The child widgets are destroyed after this body and move the focus as they go; by then
    // this is no longer a TBaseAppForm to tell about it.
    disconnect(qApp, &QApplication::focusChanged, this, &TBaseAppForm::updateEditCommands);
    // Runs while the child widgets still exist, as it uses the grid model. After a normal close it
    // finds started_ false and does nothing.
    stopApplication();
    // The calculator has no parent to delete it, and it may never have been made; deleting null
    // does nothing.
    delete locCalc;
}

void TBaseAppForm::createActions()
{
    // Without a desktop's icon theme the edit icons come from the theme installed with Qt.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor")) {
        // The found folders go after the present search paths, so an icon theme already in reach
        // is still preferred.
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() +
                                   QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                             QStringLiteral("icons"), QStandardPaths::LocateDirectory));
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    }
    QStyle* look = style();
    FileNew1 = makeAction(this, QStringLiteral("&New"), QStringLiteral("New|Create a new file"),
                          QKeySequence(QStringLiteral("Ctrl+N")));
    // The style's icon steps in when the theme has none. New, Open and Save have such a second
    // choice; the edit commands go without an icon instead.
    FileNew1->setIcon(QIcon::fromTheme(QStringLiteral("document-new"), look->standardIcon(QStyle::SP_FileIcon)));
    FileOpen1 = makeAction(this, QStringLiteral("&Open"), QStringLiteral("Open|Open a file"),
                           QKeySequence(QStringLiteral("Ctrl+O")));
    FileOpen1->setIcon(
        QIcon::fromTheme(QStringLiteral("document-open"), look->standardIcon(QStyle::SP_DialogOpenButton)));
    FileSave1 = makeAction(this, QStringLiteral("&Save"), QStringLiteral("Save|Save current file"),
                           QKeySequence(QStringLiteral("Ctrl+S")));
    FileSave1->setIcon(
        QIcon::fromTheme(QStringLiteral("document-save"), look->standardIcon(QStyle::SP_DialogSaveButton)));
    FileSaveAs1 = makeAction(this, QStringLiteral("Save &As..."),
                             QStringLiteral("Save As|Save current file with different name"));
    FileExit1 = makeAction(this, QStringLiteral("E&xit"), QStringLiteral("Exit|Exit application"));
    EditUndo1 =
        makeAction(this, QStringLiteral("&Undo"), QStringLiteral("Undo|Takes back the last change of a contact"));
    // The standard key brings the platform's whole list of undo shortcuts, not just one.
    EditUndo1->setShortcuts(QKeySequence::Undo);
    EditUndo1->setIcon(QIcon::fromTheme(QStringLiteral("edit-undo")));
    EditRedo1 = makeAction(this, QStringLiteral("&Redo"), QStringLiteral("Redo|Makes again the last change undone"));
    // Ctrl+Shift+Z shown first on every platform, beside the platform's own keys (Ctrl+Y).
    QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    // The platform's list may hold Ctrl+Shift+Z itself; the test keeps it from being entered
    // twice.
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo))
        if (!redoKeys.contains(key))
            redoKeys << key;
    EditRedo1->setShortcuts(redoKeys);
    EditRedo1->setIcon(QIcon::fromTheme(QStringLiteral("edit-redo")));
    EditCut1 =
        makeAction(this, QStringLiteral("Cu&t"), QStringLiteral("Cut|Cuts the selection and puts it on the Clipboard"),
                   QKeySequence(QStringLiteral("Ctrl+X")));
    EditCut1->setIcon(QIcon::fromTheme(QStringLiteral("edit-cut")));
    EditCopy1 = makeAction(this, QStringLiteral("&Copy"),
                           QStringLiteral("Copy|Copies the selection and puts it on the Clipboard"),
                           QKeySequence(QStringLiteral("Ctrl+C")));
    EditCopy1->setIcon(QIcon::fromTheme(QStringLiteral("edit-copy")));
    EditPaste1 = makeAction(this, QStringLiteral("&Paste"), QStringLiteral("Paste|Inserts Clipboard contents"),
                            QKeySequence(QStringLiteral("Ctrl+V")));
    EditPaste1->setIcon(QIcon::fromTheme(QStringLiteral("edit-paste")));
    HelpAbout1 = makeAction(this, QStringLiteral("&About..."),
                            QStringLiteral("About|Displays program information, version number, and copyright"));
    CloseAction = makeAction(this, QStringLiteral("Close"), {});
    addAction(FileSaveAs1);

    // There is nothing for New to make yet: it shows the hourglass and is disabled at first show.
    connect(FileNew1, &QAction::triggered, this, [] { const WaitCursor wait; });
    connect(FileOpen1, &QAction::triggered, this, &TBaseAppForm::FileOpen1Execute);
    connect(FileSave1, &QAction::triggered, this, &TBaseAppForm::FileSave1Execute);
    connect(FileSaveAs1, &QAction::triggered, this, &TBaseAppForm::FileSaveAs1Execute);
    // Exit goes through close(), so closeEvent asks about unsaved details here as it does for the
    // window's own close button.
    connect(FileExit1, &QAction::triggered, this, &QWidget::close);
    // Undo and redo share stepHistory; the member pointer passed in selects the direction.
    connect(EditUndo1, &QAction::triggered, this, [this] { stepHistory(&ContactEditor::undo); });
    connect(EditRedo1, &QAction::triggered, this, [this] { stepHistory(&ContactEditor::redo); });
    // Cut and paste go to whichever widget has the focus, while copy has a method of its own.
    connect(EditCut1, &QAction::triggered, this, [] { editFocused("cut"); });
    connect(EditCopy1, &QAction::triggered, this, &TBaseAppForm::copyCommand);
    connect(EditPaste1, &QAction::triggered, this, [] { editFocused("paste"); });
    connect(HelpAbout1, &QAction::triggered, aboutBox, &QDialog::exec);
    connect(CloseAction, &QAction::triggered, this, &TBaseAppForm::CloseActionExecute);
}

void TBaseAppForm::createMenus()
{
    ContestMenu = menuBar()->addMenu(QStringLiteral("&Contest"));
    ContestMenu->menuAction()->setStatusTip(QStringLiteral("File related commands"));
    ContestMenu->addActions({FileNew1, FileOpen1});
    Recent1 = ContestMenu->addMenu(QStringLiteral("Open &Recent"));
    Recent1->menuAction()->setEnabled(false);
    ContestMenu->addActions({CloseAction, FileSave1});
    ContestMenu->addSeparator();
    Modifydetails1 = ContestMenu->addAction(QStringLiteral("Modify details"), this, &TBaseAppForm::Modifydetails1Click);
    Import1 = ContestMenu->addMenu(QStringLiteral("Import"));
    // One item for each import format, captioned with its extension. The kind is copied into the
    // lambda, since the loop's reference is gone when the item is clicked.
    for (const ImportFormat& format : importFormats())
        Import1->addAction(QStringLiteral(".") + QString::fromLatin1(format.extension), this,
                           [this, kind = format.kind] { runImport(kind); });
    Export1 = ContestMenu->addMenu(QStringLiteral("Export"));
    CustomExport1 = Export1->addAction(QStringLiteral("Custom Export"));
    // As with the imports, each item carries its own copy of the kind and hands it to runExport.
    for (const ExportFormat* format : exportMenuFormats())
        Export1->addAction(QString::fromLatin1(format->menuCaption), this,
                           [this, kind = format->kind] { runExport(kind); });
    CheckEntry1 = ContestMenu->addAction(QStringLiteral("Check Entry"), this, &TBaseAppForm::CheckEntry1Click);
    CheckEntry1->setStatusTip(QStringLiteral("What an adjudicator would question in the entry"));
    Adjudicate1 = ContestMenu->addAction(QStringLiteral("Adjudicate..."), this, &TBaseAppForm::Adjudicate1Click);
    Adjudicate1->setStatusTip(QStringLiteral("Cross-check a folder of entries of a contest and publish the results"));
    ContestMenu->addSeparator();
    WorkingFolder1 =
        ContestMenu->addAction(QStringLiteral("Working folder..."), this, &TBaseAppForm::WorkingFolder1Click);
    WorkingFolder1->setStatusTip(QStringLiteral("The folder of Contest.ini and the reference files"));
    ContestMenu->addSeparator();
    ContestMenu->addAction(FileExit1);

    EditMenu = menuBar()->addMenu(QStringLiteral("&Edit"));
    EditMenu->menuAction()->setStatusTip(QStringLiteral("Edit commands"));
    EditMenu->addActions({EditUndo1, EditRedo1});
    EditMenu->addSeparator();
    EditMenu->addActions({EditCut1, EditCopy1, EditPaste1});

    // Left empty here; rebuildSlotsMenu fills it whenever the slots or the current contest change.
    Slots1 = menuBar()->addMenu(QStringLiteral("Slots"));
    // An action placed directly in the menu bar, so one click opens the calculator without a menu.
    LocCalc1 = menuBar()->addAction(QStringLiteral("LocCalc"), this, &TBaseAppForm::LocCalc1Click);

    HelpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    HelpMenu->menuAction()->setStatusTip(QStringLiteral("Help topics"));
    HelpMenu->addAction(HelpAbout1);
}

void TBaseAppForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Show events come again, for instance after the window was hidden; the startup below must run
    // once only.
    if (shown_)
        return;
    // Set before the work below, so that a show event arriving during it cannot begin a second
    // startup.
    shown_ = true;
    FileNew1->setEnabled(false);
    CustomExport1->setEnabled(false);
    // Must come before appStart: the settings and reference files are read from the current folder
    // by their bare names.
    settleFolder();
    started_ = appStart();
    if (!started_) {
        // The close is queued so that it runs from the event loop, after this show event has been
        // dealt with.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    fillQsoGrid();
    rebuildSlotsMenu();
    restoreWindow();
}

void TBaseAppForm::closeEvent(QCloseEvent* event)
{
    if (theApp) {
        for (const ContestSlot* slot : theApp->slots) {
            // An empty slot, or one whose contest is not of class contest, gives null and is
            // passed over.
            auto* log = dynamic_cast<contest*>(slot->contest);
            if (log && unsavedDetails_.contains(log)) {
                // saveTo works on the current contest, so the one asked about is made current
                // first. The grid then also shows the user which contest the question means.
                currentContest = log;
                fillQsoGrid();
                if (!settleUnsavedDetails(log)) {
                    // Cancel or a failed save keeps the window open. The menu is rebuilt because
                    // the loop may have changed the current contest.
                    event->ignore();
                    rebuildSlotsMenu();
                    return;
                }
            }
        }
    }
    rememberWindow();
    stopApplication();
    event->accept();
}

void TBaseAppForm::stopApplication()
{
    // Makes repeated calls harmless: closeEvent and the destructor both come here, and after a
    // failed start there is nothing to stop.
    if (!started_)
        return;
    // The model lets go of its contest and the editors are dropped before appStop, so that neither
    // is left working on a contest that is being taken down.
    qsoModel->release();
    editors_.clear();
    appStop();
    started_ = false;
    // The marks are contest addresses. Left in place, one could match a later contest that happens
    // to get the same address.
    unsavedDetails_.clear();
    qsoModel->refill();
}

void TBaseAppForm::settleFolder()
{
    // The setting is written by WorkingFolder1Click once a folder has proved usable. Before that
    // it is missing and gives an empty path.
    const WorkingFolder folder =
        settleWorkingFolder(pathFromQt(WindowSettings().value(QStringLiteral("workingFolder")).toString()));
    // An error is shown but does not stop the startup, which goes on in the current folder. A
    // folder that already had its files is settled without a message.
    if (!folder.error.empty())
        showMessage("No working folder: " + folder.error);
    else if (folder.madeWorkingSet)
        statusBar()->showMessage(
            QStringLiteral("Working in %1, which now holds the default settings and reference files")
                .arg(pathToQt(folder.path.string())));
}

void TBaseAppForm::WorkingFolder1Click()
{
    const QString chosen = fileDialogs_->chooseFolder(this, QStringLiteral("Working folder"), QDir::currentPath());
    // QFileInfo compares the places, not the text of the paths, so choosing the present folder
    // again does not restart the application.
    if (chosen.isEmpty() || QFileInfo(chosen) == QFileInfo(QDir::currentPath()))
        return;
    if (theApp) {
        for (const ContestSlot* slot : theApp->slots) {
            auto* log = dynamic_cast<contest*>(slot->contest);
            if (log && unsavedDetails_.contains(log) && !settleUnsavedDetails(log))
                return;
        }
    }
    // The application is stopped before the current folder changes, because it finds its files
    // there by bare name; appStart then reads those of the new folder.
    stopApplication();
    const WorkingFolder folder = useWorkingFolder(pathFromQt(chosen));
    // Only a folder that could be used is remembered for the next start.
    if (!folder.error.empty())
        showMessage("No working folder: " + folder.error);
    else
        WindowSettings().setValue(QStringLiteral("workingFolder"), pathToQt(folder.path.string()));
    // Also runs after an error, so that the program is not left without its application.
    started_ = appStart();
    fillQsoGrid();
    rebuildSlotsMenu();
    if (started_)
        statusBar()->showMessage(QStringLiteral("Working in %1").arg(QDir::currentPath()));
}

void TBaseAppForm::refreshSummary()
{
    // Null when no contest is shown or the current one is not of class contest; the panel and the
    // line are then emptied.
    contest* log = qsoModel->hasContest() ? currentContestLog() : nullptr;
    if (!log) {
        summaryPanel->showSummary(nullptr);
        summaryLine->clear();
        return;
    }
    const ContestSummary summary = contestSummary(*log);
    summaryPanel->showSummary(&summary);
    // The leading colons reach the free function; inside the class the plain name means the label.
    summaryLine->setText(toQt(::summaryLine(summary)));
}

void TBaseAppForm::fillQsoGrid()
{
    WaitCursor wait;
    // Marks the widths set below as the program's own for the sectionResized handler. The guard
    // restores the old value however the method is left.
    const QScopedValueRollback filling(fillingGrid_, true);
    // Comes first: hasContest and the width samples used below, and by refreshSummary, are those
    // of the refilled model.
    qsoModel->refill();
    refreshSummary();
    refreshMap();
    const QFontMetrics metrics(QSOGrid->font());
    QHeaderView* header = QSOGrid->horizontalHeader();
    if (qsoModel->hasContest()) {
        header->show();
        // Each column gets the width of its sample text in the grid's font. applyColumnWidths
        // follows, so what it sets prevails.
        for (int i = 0; i < qsoModel->widthSamples().size(); ++i)
            QSOGrid->setColumnWidth(i, metrics.horizontalAdvance(qsoModel->widthSamples()[i]));
        applyColumnWidths();
        // Each contest opens at its first contact, not where the last one was left.
        QSOGrid->scrollToTop();
        QSOGrid->horizontalScrollBar()->setValue(0);
    } else {
        header->hide();
        // Without a contest column 0 holds one message. The 29 letters X are only measured, to
        // leave room after the text, and are not shown.
        QSOGrid->setColumnWidth(0, metrics.horizontalAdvance(QsoTableModel::noContestText + QString(29, u'X')));
    }
}

void TBaseAppForm::rebuildSlotsMenu()
{
    // The item being clicked may be the one that asked for the rebuild, so it goes later.
    for (QAction* item : Slots1->actions()) {
        // actions() returns a list of its own, so items can be removed from the menu while the
        // loop runs.
        Slots1->removeAction(item);
        item->deleteLater();
    }
    setWindowTitle(baseCaption);
    // Only the slots holding a log are listed; slots 1 to 10 answer to the keys 1 to 9 and 0,
    // one key each, however many slots there are.
    const int slotCount = theApp ? static_cast<int>(theApp->slots.size()) : 0;
    for (int i = 0; i < slotCount; ++i) {
        const ContestSlot* slot = theApp->slots[static_cast<std::size_t>(i)];
        if (!slot->contest)
            continue;
        auto* item = new QAction(menuCaption(slot->contest->fileName), Slots1);
        // Slot 3 answers to 3, and slot 10 to 0 because 10 % 10 is 0. Slot 11 gets no key.
        if (slot->number <= 10)
            item->setShortcut(QKeySequence(QString::number(slot->number % 10)));
        // Holds the index into slots, not the slot's number or its place in the menu, which leaves
        // out empty slots. selectSlot reads it back.
        item->setData(i);
        connect(item, &QAction::triggered, this, [this, item] { selectSlot(item); });
        // At most the current contest's item is checkable, and the title names its file; with no
        // current contest the title stays plain.
        if (slot->contest == currentContest) {
            item->setCheckable(true);
            item->setChecked(true);
            setWindowTitle(baseCaption + QStringLiteral(" : ") + pathToQt(slot->contest->fileName));
        }
        Slots1->addAction(item);
    }
    // With no open contest the menu would be empty, so its title in the menu bar is disabled.
    Slots1->menuAction()->setEnabled(!Slots1->actions().isEmpty());
    for (QAction* command : {FileSave1, FileSaveAs1, CloseAction, Modifydetails1})
        command->setEnabled(currentContest != nullptr);
    updateEditCommands();
    Export1->menuAction()->setEnabled(currentContest != nullptr);
    CheckEntry1->setEnabled(currentContest != nullptr);
    // The opposite of the commands above: importing is offered only while no contest is current.
    Import1->menuAction()->setEnabled(currentContest == nullptr);
}

void TBaseAppForm::selectSlot(QAction* sender)
{
    if (sender && theApp) {
        const int index = sender->data().toInt();
        // The index was stored when the menu was built, so it is checked against the slots as they
        // are now.
        if (index >= 0 && index < static_cast<int>(theApp->slots.size())) {
            ProtoContest* log = theApp->slots[static_cast<std::size_t>(index)]->contest;
            if (!log) {
                showMessage("No contest in this slot");
            } else if (log != currentContest) {
                // Choosing the contest already shown does not refill the grid, which would throw
                // it back to the first contact.
                currentContest = log;
                fillQsoGrid();
            }
        }
    }
    // Needed even when nothing changed: clicking the checked item clears its check mark, and the
    // rebuild sets it again.
    rebuildSlotsMenu();
}

void TBaseAppForm::FileOpen1Execute()
{
    if (!theApp)
        return;
    WindowSettings settings;
    // Opens in the folder last used for opening, or in the current folder when none is remembered.
    const QString folder = settings.value(QStringLiteral("folders/open"), QStringLiteral(".")).toString();
    const FileRequest request{folder, {}, QStringLiteral("QZV"), QString::fromLatin1(contestFilter)};
    const QString path = fileDialogs_->openFile(this, QStringLiteral("Open contest file"), request);
    if (path.isEmpty())
        return;
    // Stored before the file is opened, so the folder is remembered even if opening fails.
    settings.setValue(QStringLiteral("folders/open"), QFileInfo(path).absolutePath());
    WaitCursor wait;
    openContests({path});
}

void TBaseAppForm::FileSave1Execute()
{
    if (contest* log = currentContestLog())
        saveTo(log->fileName);
}

void TBaseAppForm::FileSaveAs1Execute()
{
    contest* log = currentContestLog();
    if (!log)
        return;
    // A copy, so the contest extension and filter set below do not get into the defaults kept in
    // saveDefaults_.
    FileRequest request = saveDefaults_;
    request.directory = QFileInfo(pathToQt(log->fileName)).path();
    request.fileName = pathToQt(log->fileName);
    request.defaultExtension = QStringLiteral("QZV");
    request.filter = QString::fromLatin1(contestFilter);
    const QString path = fileDialogs_->saveFile(this, request);
    if (!path.isEmpty())
        saveTo(pathFromQt(path));
}

// Takes the path by value because callers pass the contest's own fileName, and that contest may be
// replaced while it is saved.
void TBaseAppForm::saveTo(std::string path)
{
    WaitCursor wait;
    // After the save this pointer may be stale. It is used below only as an address to look up,
    // never to reach the contest.
    const contest* saved = currentContestLog();
    // The contest is opened afresh from the new file, so the grid lets go of the old one first.
    qsoModel->release();
    const bool reopened = saveCurrentContest(path);
    // The contest read back from the file starts a history of its own.
    if (reopened || theApp->slotOf(saved) < 0)
        dropEditor(saved);
    // The mark goes only after a successful save; settleUnsavedDetails relies on this to tell
    // whether the save worked.
    if (reopened)
        unsavedDetails_.erase(saved);
    // Runs after a failure too, as the model has released its contest and must be filled again.
    fillQsoGrid();
    rebuildSlotsMenu();
}

void TBaseAppForm::runExport(int kind)
{
    contest* log = currentContestLog();
    if (!log)
        return;
    const ExportFormat* format = exportFormatOfKind(kind);
    if (!format)
        return;
    const QFileInfo contestFile(pathToQt(log->fileName));
    // Extension and filter stay in saveDefaults_ after the export, while folder and name go only
    // into the copy, as they belong to this contest.
    saveDefaults_.defaultExtension = QString::fromLatin1(format->extension);
    saveDefaults_.filter = QString::fromLatin1(format->filter);
    FileRequest request = saveDefaults_;
    request.directory = contestFile.path();
    // Only the last extension is dropped: "may.2m.qzv" offers "may.2m".
    request.fileName = contestFile.completeBaseName();
    const QString path = fileDialogs_->saveFile(this, request);
    if (path.isEmpty())
        return;
    // Made after the dialog has closed, so the hourglass covers only the writing.
    WaitCursor wait;
    if (exportToFile(*log, pathFromQt(path), kind))
        statusBar()->showMessage(toQt(exportDoneLine(*log, pathFromQt(QFileInfo(path).fileName()))));
}

void TBaseAppForm::runImport(int kind, const QString& source)
{
    // The callback lets the import bring the grid and menu up to date while it is still running.
    WindowImportUI ui(this, *fileDialogs_, [this] {
        fillQsoGrid();
        rebuildSlotsMenu();
    });
    // dropEvent passes the dropped file here; the menu items pass no source.
    ui.presetSource = source;
    std::vector<ImportWritten> written;
    importLog(kind, ui, &written);
    QStringList made;
    // One phrase per file: 12 contacts in a.qzv and 5 in b.qzv read "imported 12 contacts into
    // a.qzv; imported 5 contacts into b.qzv".
    for (const ImportWritten& file : written)
        made << QStringLiteral("imported %1 contacts into %2")
                    .arg(file.contacts)
                    .arg(QFileInfo(pathToQt(file.file)).fileName());
    if (!made.isEmpty())
        statusBar()->showMessage(made.join(QStringLiteral("; ")));
}

bool TBaseAppForm::settleUnsavedDetails(contest* log)
{
    // Returns true when the caller may go on. Closing the box with Escape counts as Cancel.
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, applicationTitle,
                              QStringLiteral("The details of %1 were changed. Save them?").arg(pathToQt(log->fileName)),
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Save) {
        saveTo(log->fileName);
        // saveTo returns nothing, so success is read from the mark, which it erases only when the
        // contest was reopened.
        if (unsavedDetails_.contains(log))
            return false; // the save failed and has said why
    }
    // After Discard only the mark is removed; the changed details stay in the contest object.
    unsavedDetails_.erase(log);
    return true;
}

void TBaseAppForm::CloseActionExecute()
{
    if (!theApp)
        return;
    if (contest* log = currentContestLog(); log && unsavedDetails_.contains(log) && !settleUnsavedDetails(log))
        return;
    WaitCursor wait;
    // Closing may show a message (about Contest.ini): the grid must not paint the closed contest under it.
    qsoModel->release();
    // The current contest is asked for again here, because a save in settleUnsavedDetails may have
    // put a new object in its place.
    dropEditor(currentContestLog());
    theApp->closeCurrent();
    // Chosen before the menu and grid are rebuilt, as both follow currentContest. When no contest
    // is left, the contest commands are disabled.
    currentContest = theApp->firstOpenContest();
    rebuildSlotsMenu();
    fillQsoGrid();
}

void TBaseAppForm::Modifydetails1Click()
{
    contest* log = currentContestLog();
    if (!log)
        return;
    TContestEntryDetails dialog(this);
    dialog.loadDetails(*log);
    // A full copy of the details from before the dialog, kept so that Cancel can put them back.
    EntryDetails original = entryDetailItems();
    ::loadDetails(original, log);
    // Must be read before applyDetails writes to the contest, or there would be no old state to
    // compare with.
    const ScoringSettings before = scoringSettings(*log);
    bool applied = false;
    bool accepted = false;
    // OK writes the details to the contest, and homeValid then tells whether the locator is good.
    // If not, the same dialog opens again with the user's entries still in it.
    while (!accepted && dialog.exec() == QDialog::Accepted) {
        dialog.applyDetails(*log);
        applied = true;
        accepted = log->homeValid;
        if (!accepted)
            showMessage("Invalid locator");
    }
    if (!accepted) {
        // Cancel leaves the contest as it was, whatever an OK with an invalid locator wrote.
        if (applied)
            applyDetails(original, log);
        return;
    }
    // Any accepted OK marks the contest, even when no detail differs.
    unsavedDetails_.insert(log);
    // Done whether or not the scores change, since the summary is made from the contest whose
    // details were just written.
    refreshSummary();
    // Scores follow the header at once, so the grid and every export agree with it.
    if (scoringSettings(*log) != before) {
        WaitCursor wait;
        // Rescoring comes before the refill, so the grid and the summary read the new scores.
        log->rescoreAll();
        fillQsoGrid();
    }
}

void TBaseAppForm::CheckEntry1Click()
{
    showFindings(-1);
}

void TBaseAppForm::LocCalc1Click()
{
    // Made at the first click and kept, so its contents last between uses. The stored position is
    // applied only when it is made; later it stays where the user put it.
    if (!locCalc) {
        locCalc = new TLocCalcForm;
        const QVariant place = WindowSettings().value(QStringLiteral("calculator/position"));
        if (place.isValid())
            locCalc->move(place.toPoint());
    }
    locCalc->show();
    // show() does nothing for a window already visible, so these two calls bring it out from
    // behind others and give it the focus.
    locCalc->raise();
    locCalc->activateWindow();
}

void TBaseAppForm::editFocused(const char* operation)
{
    QWidget* focused = QApplication::focusWidget();
    // "cut" is looked up as the method signature "cut()", so any widget offering such a slot works
    // without its class being named. A widget without it is left alone.
    if (focused && focused->metaObject()->indexOfMethod(QByteArray(operation) + "()") >= 0)
        QMetaObject::invokeMethod(focused, operation);
}

namespace {

// The local files of a drop, or none when anything else is in it.
QStringList droppedFiles(const QMimeData* data)
{
    QStringList files;
    for (const QUrl& url : data->urls()) {
        // One address that is not a local file empties the result, so a mixed drop is refused as a
        // whole.
        if (!url.isLocalFile())
            return {};
        files << url.toLocalFile();
    }
    return files;
}

bool isContestFile(const QString& path)
{
    // Goes by the name alone, in any letter case; the file is not opened.
    return path.endsWith(QStringLiteral(".qzv"), Qt::CaseInsensitive);
}

// The import kind of a file by its extension (".adif" is ADIF too), or 0.
int importKindOf(const QString& path)
{
    // "log.adif" is looked up as "log.adi". The shortened name serves this lookup only; runImport
    // gets the real path.
    const QString name = path.endsWith(QStringLiteral(".adif"), Qt::CaseInsensitive) ? path.chopped(1) : path;
    const ImportFormat* format = importFormatOfPath(pathFromQt(name));
    return format ? format->kind : 0;
}

} // namespace

void TBaseAppForm::dragEnterEvent(QDragEnterEvent* event)
{
    const QStringList files = droppedFiles(event->mimeData());
    // The test for an empty list is needed because all_of is true for no files. A single file of
    // unknown kind refuses the whole drop.
    const bool usable = !files.isEmpty() && std::all_of(files.begin(), files.end(), [](const QString& file) {
        return isContestFile(file) || importKindOf(file) != 0;
    });
    // Before the application has started nothing could be opened, so the drag is not accepted.
    if (usable && theApp)
        event->acceptProposedAction();
}

// Contest files open; a log of another program starts its import.
void TBaseAppForm::dropEvent(QDropEvent* event)
{
    const QStringList files = droppedFiles(event->mimeData());
    event->acceptProposedAction();
    // Contest files are gathered first so that one openContests call takes them all.
    QStringList contests;
    for (const QString& file : files)
        if (isContestFile(file))
            contests << file;
    openContests(contests);
    // Imports run one after another in the order of the drop, after the contest files are opened;
    // kind 0 means the file is no import and is skipped.
    for (const QString& file : files)
        if (const int kind = importKindOf(file))
            runImport(kind, file);
}
