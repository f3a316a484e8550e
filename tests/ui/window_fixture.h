#pragma once
// Helpers for the window's tests: file dialogs answered from a script, answers to modal dialogs
// given once they show, and the menu tree as text.

#include "ui/file_dialogs.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

class QMenuBar;
class QWidget;

class ScriptedFileDialogs : public FileDialogs {
public:
    QString openFile(QWidget*, const QString& title, const FileRequest& request) override;
    QString saveFile(QWidget*, const FileRequest& request) override;

    std::deque<QString> answers; // the next file names chosen; none left = Cancel
    std::vector<QString> titles;
    std::vector<FileRequest> requests;

private:
    QString answer();
};

// Runs act on the next modal dialog once it shows (act closes it).
void whenModalShows(std::function<void(QWidget*)> act);

// Every menu with its items, one per line: caption, shortcut, "off" when disabled, "*" when checked.
QString menuTree(const QMenuBar& bar);
