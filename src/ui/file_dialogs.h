#pragma once
// The file dialogs the main window asks for file names, behind one interface so that tests
// can answer them without a dialog on screen.

#include <QString>
#include <QStringList>

class QWidget;

struct FileRequest {
    QString directory;        // initial directory
    QString fileName;         // proposed file name
    QString defaultExtension; // without the dot
    QString filter;           // "description|pattern|..." pairs
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file, or empty when the user cancelled.
    virtual QString openFile(QWidget* parent, const QString& title, const FileRequest& request) = 0;
    virtual QString saveFile(QWidget* parent, const FileRequest& request) = 0;
    // The chosen folder, starting at directory, or empty when the user cancelled.
    virtual QString chooseFolder(QWidget* parent, const QString& title, const QString& directory) = 0;
};

// Qt's own dialogs.
class QtFileDialogs : public FileDialogs {
public:
    QString openFile(QWidget* parent, const QString& title, const FileRequest& request) override;
    QString saveFile(QWidget* parent, const FileRequest& request) override;
    QString chooseFolder(QWidget* parent, const QString& title, const QString& directory) override;
};

// "description (*.x)|*.X|..." as Qt's name filters; each pattern is matched in both cases,
// since file names here are case-sensitive, and "*.*" matches names without a dot too.
QStringList qtNameFilters(const QString& filter);
