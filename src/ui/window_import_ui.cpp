/*
 * Answers an import's questions with dialogs: the answer goes into a reference parameter, and the
 * returned bool tells whether there is one. Cursor shapes are stacked on the application, so
 * showBusy puts the hourglass on and the enquiry and details dialogs lay an arrow over it until
 * they close.
 */
#include "ui/window_import_ui.h"

#include "ui/details_dialog.h"
#include "ui/file_dialogs.h"
#include "ui/qt_text.h"
#include "ui/wait_cursor.h"
#include "ui/window_settings.h"

#include <QApplication>
#include <QFileInfo>

// The hourglass stays on for the whole command; over a dialog the user answers, the arrow.
struct ArrowCursor : CursorScope {
    ArrowCursor() : CursorScope(Qt::ArrowCursor) {}
};

bool WindowImportUI::chooseImportFile(const ImportFormat& format, std::string& path)
{
    if (!presetSource.isEmpty()) {
        path = pathFromQt(presetSource);
        return true;
    }
    WindowSettings settings;
    const QString folder = settings.value(QStringLiteral("folders/import"), QStringLiteral(".")).toString();
    const FileRequest request{folder, {}, QString::fromLatin1(format.extension), QString::fromLatin1(format.filter)};
    const QString chosen = dialogs_.openFile(owner_, QStringLiteral("Open contest file"), request);
    path = pathFromQt(chosen);
    if (!chosen.isEmpty())
        settings.setValue(QStringLiteral("folders/import"), QFileInfo(chosen).absolutePath());
    return !chosen.isEmpty();
}

bool WindowImportUI::enquireValue(const std::string& prompt, std::string& value)
{
    const ArrowCursor arrow;
    // The leading :: picks the free function; without it this method would call itself without
    // end.
    return ::enquireValue(prompt, value);
}

bool WindowImportUI::editDetails(EntryDetails& items)
{
    const ArrowCursor arrow;
    TContestEntryDetails dialog(owner_);
    dialog.showItems(items);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    items = dialog.items();
    return true;
}

// Calls must come in pairs, true then false, since each true pushes a cursor that one false takes
// off.
void WindowImportUI::showBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}
