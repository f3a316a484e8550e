#pragma once
// The main window: the grid of the current contest's contacts, the slots of open logs, and the
// commands to open, close, save, export and import contests, edit their details, and open the
// locator calculator and the about box.

#include "ui/file_dialogs.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <set>

class QAction;
class QMenu;
class QTabWidget;
class QTableView;
class QsoTableModel;
class contest;
class TAboutBox;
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
    // The Import command for a kind of the import table, with the window's dialogs.
    void runImport(int kind);

    QString baseCaption;

    QAction* FileNew1;
    QAction* FileOpen1;
    QAction* FileSave1;
    QAction* FileSaveAs1;
    QAction* FileExit1;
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
    QMenu* Export1;
    QAction* Modifydetails1;
    QAction* CustomExport1;
    QAction* CheckEntry1;
    QAction* LocCalc1;

    QTabWidget* ContestPageControl;
    QTableView* QSOGrid;
    QsoTableModel* qsoModel;
    TAboutBox* aboutBox;
    QPointer<TLocCalcForm> locCalc;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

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
    void LocCalc1Click();
    // Cut, copy or paste in the focused text field.
    static void editFocused(const char* operation);
    void stopApplication();

    std::unique_ptr<FileDialogs> fileDialogs_;
    FileRequest saveDefaults_; // the save dialog keeps the filter and extension it last had
    bool shown_ = false;
    bool started_ = false;
    std::set<const contest*> unsavedDetails_; // contests whose details were edited since their last save
};
