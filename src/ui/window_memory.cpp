// What the main window keeps between runs for its user.

#include "ui/base_app_form.h"
#include "ui/core.h"
#include "ui/loc_calc_form.h"
#include "ui/qso_table_model.h"
#include "ui/qt_text.h"
#include "ui/window_settings.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>

namespace {

const QString geometryKey = QStringLiteral("window/geometry");
const QString stateKey = QStringLiteral("window/state");
const QString columnsKey = QStringLiteral("window/columnWidths");
const QString calculatorKey = QStringLiteral("calculator/position");
const QString openKey = QStringLiteral("contests/open");
const QString currentKey = QStringLiteral("contests/current");
const QString recentKey = QStringLiteral("contests/recent");
constexpr int recentCount = 8;

QList<int> toInts(const QVariantList& values)
{
    QList<int> ints;
    for (const QVariant& value : values)
        ints << value.toInt();
    return ints;
}

QVariantList toVariants(const QList<int>& ints)
{
    QVariantList values;
    for (int value : ints)
        values << value;
    return values;
}

// Paths are stored in absolute form so that they still lead to the same files when the next run
// starts in another folder.
QString absolute(const std::string& fileName)
{
    return QFileInfo(pathToQt(fileName)).absoluteFilePath();
}

} // namespace

void TBaseAppForm::rememberWindow()
{
    WindowSettings settings;
    settings.setValue(geometryKey, saveGeometry());
    settings.setValue(stateKey, saveState());
    // Writing an empty list would wipe the widths stored by an earlier run.
    if (!columnWidths_.isEmpty())
        settings.setValue(columnsKey, toVariants(columnWidths_));
    if (locCalc)
        settings.setValue(calculatorKey, locCalc->pos());
    QStringList open;
    if (theApp)
        for (const ContestSlot* slot : theApp->slots)
            if (slot->contest)
                open << absolute(slot->contest->fileName);
    // Written even when empty, so that a window closed with no contests does not reopen those of
    // the run before.
    settings.setValue(openKey, open);
    settings.setValue(currentKey, currentContest ? absolute(currentContest->fileName) : QString());
}

void TBaseAppForm::restoreWindow()
{
    WindowSettings settings;
    restoreGeometry(settings.value(geometryKey).toByteArray());
    restoreState(settings.value(stateKey).toByteArray());
    columnWidths_ = toInts(settings.value(columnsKey).toList());
    // Needed here because openContests returns at once for an empty list and would leave the menu
    // unbuilt.
    rebuildRecentMenu();
    QStringList reopen;
    for (const QString& path : settings.value(openKey).toStringList())
        if (QFileInfo(path).isFile())
            reopen << path;
    openContests(reopen);
    // They open in their old order; the one that was current is current again.
    const QString current = settings.value(currentKey).toString();
    // Paths are compared in the absolute form that rememberWindow stored; the last test skips a
    // redraw when the contest is current already.
    for (const ContestSlot* slot : theApp ? theApp->slots : std::vector<ContestSlot*>())
        if (slot->contest && absolute(slot->contest->fileName) == current && slot->contest != currentContest) {
            currentContest = slot->contest;
            fillQsoGrid();
            rebuildSlotsMenu();
        }
}

void TBaseAppForm::openContests(const QStringList& paths)
{
    if (!theApp || paths.isEmpty())
        return;
    // Each path that opens goes to the front of the recent list, so opening A then B leaves B
    // first; one that fails to open is not noted.
    for (const QString& path : paths)
        if (theApp->openLog(pathFromQt(path), false, false, true, -1))
            noteRecent(QFileInfo(path).absoluteFilePath());
    fillQsoGrid();
    rebuildSlotsMenu();
}

void TBaseAppForm::noteRecent(const QString& path)
{
    WindowSettings settings;
    QStringList recent = settings.value(recentKey).toStringList();
    // Removing the path first keeps it from being listed twice: opening C with A, B, C stored
    // gives C, A, B.
    recent.removeAll(path);
    recent.prepend(path);
    settings.setValue(recentKey, recent.mid(0, recentCount));
    rebuildRecentMenu();
}

void TBaseAppForm::rebuildRecentMenu()
{
    Recent1->clear();
    const QStringList recent = WindowSettings().value(recentKey).toStringList();
    for (int i = 0; i < recent.size(); ++i) {
        // An & in a path is doubled below, since a menu would take a single one as marking the
        // shortcut key.
        const QString& path = recent[i];
        // Numbered as desktop programs number them: &1 to &8.
        QAction* item = Recent1->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QString(path).replace(u'&', QStringLiteral("&&"))));
        // The path is captured by value, as the list it refers into is gone by the time the item
        // is chosen.
        connect(item, &QAction::triggered, this, [this, path] { openContests({path}); });
    }
    Recent1->menuAction()->setEnabled(!recent.isEmpty() && theApp);
}

void TBaseAppForm::applyColumnWidths()
{
    // Widths saved for another number of columns could land on the wrong ones, so they are not
    // applied.
    if (columnWidths_.size() != qsoModel->columnCount())
        return;
    for (int i = 0; i < columnWidths_.size(); ++i)
        QSOGrid->setColumnWidth(i, columnWidths_[i]);
}
