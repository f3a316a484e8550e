/*
 * Runs file and folder choosers with Qt's own widgets instead of the platform's native dialogs.
 * openFile and saveFile set only the modes of a dialog and hand it to chooseFile, which applies
 * the request, runs it and returns the first selected path. The request's filter goes through
 * qtNameFilters on the way, while chooseFolder needs neither and calls Qt's static function.
 */
#include "ui/file_dialogs.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace {

QString chooseFile(QFileDialog& dialog, const FileRequest& request)
{
    dialog.setDirectory(request.directory);
    dialog.setDefaultSuffix(request.defaultExtension);
    dialog.setNameFilters(qtNameFilters(request.filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

} // namespace

QStringList qtNameFilters(const QString& filter)
{
    QStringList filters;
    const QStringList parts = filter.split(u'|');
    // Parts are taken in pairs, so a last description without a pattern is dropped, and an empty
    // filter gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        // Qt reads the patterns from the brackets appended below, so brackets already ending the
        // description are cut first: "Logs (*.LOG)|*.LOG" becomes "Logs (*.LOG *.log)".
        description.remove(QRegularExpression(QStringLiteral("\\s*\\([^)]*\\)\\s*$")));
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            if (pattern == QStringLiteral("*.*")) {
                patterns << QStringLiteral("*");
                continue;
            }
            patterns << pattern;
            if (pattern.toLower() != pattern)
                patterns << pattern.toLower();
        }
        filters << description + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters;
}

QString QtFileDialogs::openFile(QWidget* parent, const QString& title, const FileRequest& request)
{
    QFileDialog dialog(parent, title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return chooseFile(dialog, request);
}

QString QtFileDialogs::saveFile(QWidget* parent, const FileRequest& request)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return chooseFile(dialog, request);
}

QString QtFileDialogs::chooseFolder(QWidget* parent, const QString& title, const QString& directory)
{
    return QFileDialog::getExistingDirectory(parent, title, directory, QFileDialog::DontUseNativeDialog);
}
