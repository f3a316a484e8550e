#pragma once
// Helpers for the window's tests: file dialogs answered from a script, answers to modal dialogs
// given once they show, and the menu tree as text.

#include "support/contest_workspace.h"
#include "ui/base_app_form.h"
#include "ui/file_dialogs.h"

#include <QByteArray>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMenuBar;
class QWidget;

class ScriptedFileDialogs : public FileDialogs {
public:
    QString openFile(QWidget*, const QString& title, const FileRequest& request) override;
    QString saveFile(QWidget*, const FileRequest& request) override;
    QString chooseFolder(QWidget*, const QString& title, const QString& directory) override;

    std::deque<QString> answers; // the next file names chosen; none left = Cancel
    std::vector<QString> titles;
    std::vector<FileRequest> requests;

private:
    QString answer();
};

// For one test, what the window keeps for its user (its settings, its own working folder under
// XDG_DATA_HOME) lives in fresh temporary folders.
class FreshUserFolders {
public:
    FreshUserFolders();
    ~FreshUserFolders();
    FreshUserFolders(const FreshUserFolders&) = delete;
    FreshUserFolders& operator=(const FreshUserFolders&) = delete;

    QString dataHome() const { return data_.path(); }

private:
    QTemporaryDir config_, data_;
    QByteArray previousDataHome_;
};

// A Qt Test object whose every test function runs with fresh user folders.
class WindowTestCase : public QObject {
    Q_OBJECT
protected Q_SLOTS:
    void init() { userFolders.emplace(); }
    void cleanup() { userFolders.reset(); }

protected:
    std::optional<FreshUserFolders> userFolders;
};

// Runs act on the next modal dialog once it shows (act closes it).
void whenModalShows(std::function<void(QWidget*)> act);

// Every menu with its items, one per line: caption, shortcut, "off" when disabled, "*" when checked.
QString menuTree(const QMenuBar& bar);

// What the command line prints for args, run in the current folder, and its exit status.
QString cliPrints(const std::vector<std::string>& args, int& status);

// A long comment, a contact without a full locator, a duplicate.
extern const std::vector<Qso> testQsos;

// A folder with contests written into it and the application stopped, for the window to start.
struct WindowWorkspace {
    explicit WindowWorkspace(int contests = 1)
    {
        for (int i = 0; i < contests; ++i)
            files.write(name(i), nullptr, testQsos);
        files.stop();
    }
    static std::string name(int i) { return "test" + std::to_string(i) + ".qzv"; }
    QString path(int i) const { return QString::fromStdString(files.dir.file(name(i))); }

    ContestWorkspace files;
};

// A shown window whose file dialogs answer from script.
struct Window {
    Window() : form(std::make_unique<TBaseAppForm>())
    {
        auto scripted = std::make_unique<ScriptedFileDialogs>();
        dialogs = scripted.get();
        form->setFileDialogs(std::move(scripted));
        form->show();
    }
    void open(const QString& path)
    {
        dialogs->answers.push_back(path);
        form->FileOpen1->trigger();
    }
    QAction* exportItem(const QString& caption) const { return itemOf(*form->Export1, caption); }
    QAction* importItem(const QString& caption) const { return itemOf(*form->Import1, caption); }
    static QAction* itemOf(const QMenu& menu, const QString& caption)
    {
        for (QAction* item : menu.actions())
            if (item->text() == caption)
                return item;
        return nullptr;
    }
    QStringList slotCaptions() const
    {
        QStringList captions;
        for (QAction* item : form->Slots1->actions())
            captions << item->text() + (item->isChecked() ? "*" : "");
        return captions;
    }

    std::unique_ptr<TBaseAppForm> form;
    ScriptedFileDialogs* dialogs;
};
