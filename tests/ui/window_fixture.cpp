#include "window_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

QString ScriptedFileDialogs::answer()
{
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

void whenModalShows(std::function<void(QWidget*)> act)
{
    QTimer::singleShot(10, [act] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            act(dialog);
        else
            whenModalShows(act);
    });
}

namespace {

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
