#pragma once
// The main window: the grid of the current contest's contacts, the slots of open logs, and the
// commands to open, close, save, export and import contests, edit their details and their
// contacts, and open the locator calculator and the about box.

#include "ui/file_dialogs.h"

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QTableView;
class MapView;
class QsoTableModel;
class SummaryPanel;
class ContactEditor;
class contest;
class TAboutBox;
class TCheckReportDialog;
class TLocCalcForm;

class TBaseAppForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TBaseAppForm(QWidget* parent = nullptr);
    ~TBaseAppForm() override;

    // Where file names come from; Qt's dialogs unless replaced.
    void setFileDialogs(std::unique_ptr<FileDialogs> dialogs) { fileDialogs_ = std::move(dialogs); }

    void fillQsoGrid();
    void rebuildSlotsMenu();
    void selectSlot(QAction* sender);
    void runExport(int kind);
    // The Import command for a kind of the import table, with the window's dialogs; with a
    // source, that file is imported without the open dialog.
    void runImport(int kind, const QString& source = {});
    // Opens contest files as the Open command does, the last one current; the files that
    // opened join the recent ones.
    void openContests(const QStringList& paths);
    // The Check Entry list: every finding, or those of the contact in one grid row.
    void showFindings(int onlyRow);
    // The Check Entry list again, as it is shown, after the contest changed.
    void refreshFindings();
    // The selected rows of the grid as tab-separated text, the column titles first.
    QString selectedRowsText() const;
    // Opens the contact dialog for the contact in grid row `row`; the blank last row types new
    // contacts one after another until Cancel.
    void editContact(int row);
    // Marks the contacts of the selected rows deleted, each a change that Undo takes back.
    void deleteSelectedContacts();

    QString baseCaption;

    QAction* FileNew1;
    QAction* FileOpen1;
    QAction* FileSave1;
    QAction* FileSaveAs1;
    QAction* FileExit1;
    QAction* EditUndo1;
    QAction* EditRedo1;
    QAction* EditCut1;
    QAction* EditCopy1;
    QAction* EditPaste1;
    QAction* HelpAbout1;
    QAction* CloseAction;

    QMenu* ContestMenu;
    QMenu* EditMenu;
    QMenu* Slots1;
    QMenu* HelpMenu;
    QMenu* Import1;
    QMenu* Recent1;
    QMenu* Export1;
    QAction* Modifydetails1;
    QAction* CustomExport1;
    QAction* CheckEntry1;
    QAction* Adjudicate1;
    QAction* LocCalc1;
    QAction* WorkingFolder1;
    QAction* ExportMap1;

    QTabWidget* ContestPageControl;
    QTableView* QSOGrid;
    MapView* mapView;
    QsoTableModel* qsoModel;
    SummaryPanel* summaryPanel;
    QLabel* summaryLine; // the same figures in the status bar
    TAboutBox* aboutBox;
    QPointer<TLocCalcForm> locCalc;
    QPointer<TCheckReportDialog> checkReport; // the findings of Check Entry, beside the grid
    int findingsRow_ = -1;                    // the grid row whose findings it lists; -1 for all

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The grid's keys: Enter edits the current contact, Delete marks the selected ones deleted.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createActions();
    void createMenus();
    void FileOpen1Execute();
    void FileSave1Execute();
    void FileSaveAs1Execute();
    // Saves the current contest to path and shows it again from there.
    void saveTo(std::string path); // a copy: the contest holding the name is closed on the way
    void CloseActionExecute();
    // Asks whether to save log's edited details before it goes: false for Cancel.
    bool settleUnsavedDetails(contest* log);
    void Modifydetails1Click();
    void CheckEntry1Click();
    void Adjudicate1Click();
    void copyCommand();
    void gridContextMenu(const QPoint& at);
    // Undo, redo, cut, copy and paste are enabled only where they can act.
    void updateEditCommands();
    // The contact edits (window_contact_edits.cpp): one editor per open contest, made at its
    // first change and dropped when the contest closes, so each keeps its own history.
    ContactEditor& editorOf(contest& log);
    void dropEditor(const contest* log);
    // Undo or redo in the current contest.
    void stepHistory(bool (ContactEditor::*step)());
    void updateUndoCommands();
    // After a change of log's contacts: everything that shows them follows, the contacts of
    // `entries` are selected, and the notes of the values cut are shown.
    void showChange(contest& log, const std::vector<int>& entries, const std::vector<std::string>& notes = {});
    void LocCalc1Click();
    // Shows the working folder and lets the user choose another: the open contests close and
    // the program starts afresh there.
    void WorkingFolder1Click();
    // Makes the working folder current before start-up: see settleWorkingFolder.
    void settleFolder();
    void refreshSummary();
    // Cut, copy or paste in the focused text field.
    static void editFocused(const char* operation);
    void stopApplication();
    // What the window remembers for its user: its geometry and panels, the grid's column
    // widths, the calculator's place, and the contests open at the end, reopened at the next
    // start when they still exist.
    void rememberWindow();
    void restoreWindow();
    void rebuildRecentMenu();
    void noteRecent(const QString& path);
    void applyColumnWidths();
    // The Map tab (window_map.cpp): made beside the grid, drawn when shown, its squares
    // selecting their contacts in the grid.
    void setUpMap();
    void refreshMap();
    void selectContacts(const std::vector<int>& entries);
    void ExportMap1Click();

    std::unique_ptr<FileDialogs> fileDialogs_;
    FileRequest saveDefaults_; // the save dialog keeps the filter and extension it last had
    bool shown_ = false;
    bool started_ = false;
    std::set<const contest*> unsavedDetails_; // contests whose details were edited since their last save
    std::map<const contest*, std::unique_ptr<ContactEditor>> editors_; // the contact edits of each open contest
    QList<int> columnWidths_;                                          // the grid's column widths as the user left them
    bool fillingGrid_ = false; // column widths set while filling are not the user's
};
