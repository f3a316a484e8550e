// The Map tab and the map export: the example's squares and stations, their titles under the
// pointer at any zoom, a clicked square selecting its contacts, and the files written.

#include "example_contest.h"
#include "support/message_recorder.h"
#include "ui/map_view.h"
#include "window_fixture.h"

#include <QImage>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTableView>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <vector>

class MapViewTest : public WindowTestCase {
    Q_OBJECT
private Q_SLOTS:
    void showsTheExampleWithTitlesAtAnyZoom();
    void movedDrawingEqualsAFreshOne();
    void drawsAChangedContestAfresh();
    void clickingASquareSelectsItsContacts();
    void exportsSvgAndPng();
    void showsNoContestWithoutOne();
};

namespace {

struct ExampleWindow {
    ExampleWindow()
    {
        files.stop();
        QVERIFY(writeExampleContest(files.dir.file("144-trophy.qzv")));
        window.emplace();
        window->open(QString::fromStdString(files.dir.file("144-trophy.qzv")));
        window->form->ContestPageControl->setCurrentWidget(window->form->mapView);
        view().resize(800, 700);
    }
    MapView& view() { return *window->form->mapView; }
    QPointF onView(MapPoint p) { return view().transform().map(QPointF(p.x, p.y)); }
    // A point of a square away from every station, so the square's title shows there.
    QPointF clearPointOf(const MapSquare& square)
    {
        for (const MapPoint& corner : square.outline) {
            const MapPoint inward{(corner.x * 3 + square.outline[square.outline.size() / 2].x) / 4,
                                  (corner.y * 3 + square.outline[square.outline.size() / 2].y) / 4};
            if (view().titleAt(onView(inward)) == QString::fromStdString(squareTitle(square)))
                return onView(inward);
        }
        return {};
    }

    ContestWorkspace files{true};
    MessageRecorder messages;
    std::optional<Window> window; // started once the contest is written and the workspace stopped
};

QImage drawing(MapView& view)
{
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    view.render(&image);
    return image;
}

// A view of the current contest as it is now, drawn once.
QImage freshDrawing(QSize size, const std::function<void(MapView&)>& move = {})
{
    MapView view;
    view.resize(size);
    view.showContest(currentContestLog());
    if (move)
        move(view);
    return drawing(view);
}

// The most any channel of any pixel differs between two images of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max(
                {most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return most;
}

void drag(MapView& view, const std::vector<QPoint>& path, bool drawEach)
{
    QTest::mousePress(&view, Qt::LeftButton, {}, path.front());
    for (const QPoint& at : path) {
        QTest::mouseMove(&view, at);
        if (drawEach)
            drawing(view);
    }
    QTest::mouseRelease(&view, Qt::LeftButton, {}, path.back());
}

} // namespace

void MapViewTest::showsTheExampleWithTitlesAtAnyZoom()
{
    ExampleWindow example;
    const ContestMap* map = example.view().map();
    QVERIFY(map);
    QCOMPARE(static_cast<int>(map->squares.size()), currentContestLog()->squareTotal);
    const MapStation& dx =
        *std::find_if(map->stations.begin(), map->stations.end(), [](const MapStation& s) { return s.bestDx; });
    for (const double zoom : {1.0, 3.0, 0.6}) {
        example.view().zoomAt(QPointF(400, 300), zoom / example.view().zoom());
        QCOMPARE(example.view().titleAt(example.onView(dx.at)), QString::fromStdString(stationTitle(dx)));
        QVERIFY(
            example.view().titleAt(example.onView(dx.at) + QPointF(4, 0)).startsWith(QString::fromStdString(dx.call)));
    }
    // Dragging moves the map with the pointer.
    const QPointF before = example.onView(dx.at);
    QTest::mousePress(&example.view(), Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseMove(&example.view(), QPoint(340, 320));
    QTest::mouseRelease(&example.view(), Qt::LeftButton, {}, QPoint(340, 320));
    QCOMPARE(example.onView(dx.at), before + QPointF(40, 20));
}

void MapViewTest::movedDrawingEqualsAFreshOne()
{
    // Drawn at each step, the view keeps what it drew and adds only what comes into sight; the
    // end must look as if drawn at once. The moves go every way, and far enough to bring the
    // map's edge and the legend in.
    ExampleWindow example;
    MapView& view = example.view();
    const std::vector<QPoint> path{{300, 300}, {340, 320}, {310, 380}, {200, 250}, {230, 160}, {650, 500}};
    const auto move = [&](MapView& shown, bool drawEach) {
        shown.zoomAt(QPointF(420, 310), 3);
        if (drawEach)
            drawing(shown);
        drag(shown, path, drawEach);
        shown.zoomAt(QPointF(100, 600), 0.5);
        if (drawEach)
            drawing(shown);
        drag(shown, {{500, 500}, {520, 505}, {530, 420}}, drawEach);
    };
    drawing(view);
    move(view, true);
    // A line cut by the edge of what is drawn may round its edge pixels a shade differently.
    QVERIFY(largestDifference(drawing(view), freshDrawing(view.size(), [&](MapView& fresh) { move(fresh, false); })) <=
            2);
}

void MapViewTest::drawsAChangedContestAfresh()
{
    // The window shows the contest again when it or its scoring changes: same place, new map.
    ExampleWindow example;
    MapView& view = example.view();
    const QImage before = drawing(view);
    currentContestLog()->contestName = "Another contest";
    view.showContest(currentContestLog());
    const QImage after = drawing(view);
    QVERIFY(after != before);
    QCOMPARE(after, freshDrawing(view.size()));
}

void MapViewTest::clickingASquareSelectsItsContacts()
{
    ExampleWindow example;
    const ContestMap& map = *example.view().map();
    const auto busiest = std::max_element(map.squares.begin(), map.squares.end(),
                                          [](const MapSquare& a, const MapSquare& b) { return a.count < b.count; });
    const QPointF at = example.clearPointOf(*busiest);
    // Leaving the tab lets go of the map: what the square holds is kept first.
    const std::set<int> entries(busiest->entries.begin(), busiest->entries.end());
    const int count = busiest->count;
    QVERIFY(!at.isNull());
    QTest::mouseClick(&example.view(), Qt::LeftButton, {}, at.toPoint());
    QCOMPARE(example.window->form->ContestPageControl->currentWidget(), example.window->form->QSOGrid);
    std::set<int> selected;
    for (const QModelIndex& row : example.window->form->QSOGrid->selectionModel()->selectedRows())
        selected.insert(row.row());
    QCOMPARE(selected, entries);
    QCOMPARE(static_cast<int>(selected.size()), count);
}

void MapViewTest::exportsSvgAndPng()
{
    ExampleWindow example;
    QAction* item = example.window->exportItem(QStringLiteral("Map (SVG or PNG)"));
    QVERIFY(item);
    const QString svgPath = QString::fromStdString(example.files.dir.file("m.svg"));
    const QString pngPath = QString::fromStdString(example.files.dir.file("m.png"));
    example.window->dialogs->answers = {svgPath, pngPath};
    item->trigger();
    item->trigger();
    QVERIFY(example.messages.messages.empty());

    QFile svg(svgPath);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    int squares = 0;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.attributes().value(QStringLiteral("class")).startsWith(QStringLiteral("square")))
            ++squares;
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(squares, currentContestLog()->squareTotal);

    const QImage png(pngPath);
    QCOMPARE(png.width(), 1000);
    QVERIFY(png.height() > 600);
}

void MapViewTest::showsNoContestWithoutOne()
{
    Window window;
    window.form->ContestPageControl->setCurrentWidget(window.form->mapView);
    QVERIFY(!window.form->mapView->map());
    QVERIFY(window.form->mapView->titleAt(QPointF(10, 10)).isEmpty());
}

QTEST_MAIN(MapViewTest)
#include "map_view_test.moc"
