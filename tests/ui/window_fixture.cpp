/*
 * Supplies window tests with sample contacts, scripted answers and text snapshots that can be
 * compared as strings. The dialog overrides record what they were asked and then take the next
 * queued answer, so a test queues its answers before triggering the command. Modal dialogs are
 * handled through the event loop, and user folders are redirected for as long as a fixture object
 * lives.
 */
#include "window_fixture.h"

#include "cli/cli.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTimer>

#include <sstream>

namespace {

Qso contact(const std::string& call, const std::string& loc, const std::string& comments, const std::string& qth = "")
{
    Qso qso;
    qso.call = call;
    qso.loc = loc;
    qso.comments = comments;
    qso.qth = qth;
    return qso;
}

} // namespace

const std::vector<Qso> testQsos = {
    contact("G4ABC", "IO91VL", "a long comment that has to wrap in its cell", "Bristol"),
    contact("F6XYZ", "IN98", "no locator square"),
    contact("G4ABC", "IO91VL", ""),
};

QString cliPrints(const std::vector<std::string>& args, int& status)
{
    // Error text is captured apart from the output and dropped, so a failure shows only in status.
    std::ostringstream printed, errors;
    status = runCli(args, printed, errors);
    return QString::fromStdString(printed.str());
}

QString ScriptedFileDialogs::answer()
{
    // An exhausted queue gives a null string, which stands for Cancel.
    if (answers.empty())
        return {};
    QString file = answers.front();
    answers.pop_front();
    return file;
}

QString ScriptedFileDialogs::openFile(QWidget*, const QString& title, const FileRequest& request)
{
    titles.push_back(title);
    requests.push_back(request);
    return answer();
}

QString ScriptedFileDialogs::saveFile(QWidget*, const FileRequest& request)
{
    requests.push_back(request);
    return answer();
}

// The old value is read before the body overwrites the variable, so the destructor can put it
// back.
FreshUserFolders::FreshUserFolders() : previousDataHome_(qgetenv("XDG_DATA_HOME"))
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_.path());
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
}

FreshUserFolders::~FreshUserFolders()
{
    qputenv("XDG_DATA_HOME", previousDataHome_);
}

// Call this before the code that opens the dialog: a modal exec() blocks its caller, but its event
// loop still fires the timer. Until a modal widget is active, each shot schedules another 10 ms
// later.
void whenModalShows(std::function<void(QWidget*)> act)
{
    QTimer::singleShot(10, [act] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            act(dialog);
        else
            whenModalShows(act);
    });
}

QString ScriptedFileDialogs::chooseFolder(QWidget*, const QString& title, const QString& directory)
{
    titles.push_back(title);
    requests.push_back({directory, {}, {}, {}});
    return answer();
}

namespace {

// Depth-first: a submenu's items follow its own line, indented two more spaces. A disabled,
// checked item "Grid" with shortcut Ctrl+G at the first level gives "  Grid [Ctrl+G] off *".
void listMenu(const QMenu& menu, const QString& indent, QString& out)
{
    for (QAction* item : menu.actions()) {
        if (item->isSeparator()) {
            out += indent + "-\n";
            continue;
        }
        QString line = indent + item->text();
        if (!item->shortcut().isEmpty())
            line += " [" + item->shortcut().toString() + "]";
        if (!item->isEnabled())
            line += " off";
        if (item->isChecked())
            line += " *";
        out += line + "\n";
        if (item->menu())
            listMenu(*item->menu(), indent + "  ", out);
    }
}

} // namespace

QString menuTree(const QMenuBar& bar)
{
    QString out;
    for (QAction* top : bar.actions()) {
        out += top->text() + (top->isEnabled() ? "" : " off") + "\n";
        if (top->menu())
            listMenu(*top->menu(), "  ", out);
    }
    return out;
}
