// The main window's Map tab and its export: the tab draws the current contest when it is shown,
// a clicked square selects its contacts in the grid, and Export > Map writes the map as an SVG
// file or a PNG image.

#include "ui/base_app_form.h"
#include "ui/core.h"
#include "ui/map_picture.h"
#include "ui/map_view.h"
#include "ui/qso_table_model.h"
#include "ui/qt_text.h"
#include "ui/wait_cursor.h"

#include <QAction>
#include <QBuffer>
#include <QFileInfo>
#include <QItemSelection>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>

namespace {

// The bytes of the map in the file's format: a PNG image for ".png", SVG otherwise.
QByteArray mapBytes(const ContestMap& map, const QString& path)
{
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return QByteArray::fromStdString(svgMap(map));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    mapImage(map).save(&buffer, "PNG");
    return bytes;
}

} // namespace

void TBaseAppForm::setUpMap()
{
    mapView = new MapView;
    ContestPageControl->addTab(mapView, QStringLiteral("Map"));
    connect(ContestPageControl, &QTabWidget::currentChanged, this, &TBaseAppForm::refreshMap);
    connect(mapView, &MapView::squareChosen, this, &TBaseAppForm::selectContacts);
    ExportMap1 = Export1->addAction(QStringLiteral("Map (SVG or PNG)"), this, &TBaseAppForm::ExportMap1Click);
    ExportMap1->setStatusTip(QStringLiteral("The worked squares, stations and best DX as a picture"));
}

void TBaseAppForm::refreshMap()
{
    // Only a shown map is drawn: a large contest's map takes a moment to make.
    if (ContestPageControl->currentWidget() != mapView) {
        mapView->showContest(nullptr);
        return;
    }
    WaitCursor wait;
    mapView->showContest(qsoModel->hasContest() ? currentContestLog() : nullptr);
}

void TBaseAppForm::selectContacts(const std::vector<int>& entries)
{
    QItemSelection rows;
    for (const int entry : entries)
        rows.select(qsoModel->index(entry, 0), qsoModel->index(entry, qsoModel->columnCount() - 1));
    QSOGrid->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    ContestPageControl->setCurrentWidget(QSOGrid);
    if (!entries.empty())
        QSOGrid->scrollTo(qsoModel->index(entries.front(), 0));
}

void TBaseAppForm::ExportMap1Click()
{
    contest* log = currentContestLog();
    if (!log)
        return;
    const QFileInfo contestFile(pathToQt(log->fileName));
    FileRequest request;
    request.directory = contestFile.path();
    request.fileName = contestFile.completeBaseName();
    request.defaultExtension = QStringLiteral("svg");
    request.filter = QStringLiteral("SVG pictures (*.svg)|*.svg|PNG images (*.png)|*.png");
    const QString path = fileDialogs_->saveFile(this, request);
    if (path.isEmpty())
        return;
    WaitCursor wait;
    const std::string target = pathFromQt(path);
    if (refuseExportTarget(*log, target))
        return;
    const ContestMap map = contestMap(*log, 1000);
    const QByteArray bytes = mapBytes(map, path);
    int error = 0;
    if (!writeFileSafely(target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), error)) {
        showMessage(failedWriteText(target, error));
        return;
    }
    statusBar()->showMessage(
        fileSystemText("wrote " + pathFromQt(QFileInfo(path).fileName()) + ": " + mapSummary(map)));
}
