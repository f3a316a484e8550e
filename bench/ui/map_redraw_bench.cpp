// Redrawing the Map view of a generated contest of 60,000 contacts at a window's size, as the
// user sees it: after a step of the wheel about the home station at the whole page, 4 times and
// 16 times, and while the map is dragged at 4 times. Each redraw should fit in a frame (16 ms).
// Drawing the map afresh for a contest is left out; only painting is timed.

#include "session/contest_app.h"
#include "support/working_set.h"
#include "ui/map_view.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace {

constexpr int contacts = 60000;
const QSize windowSize(1280, 800);

// The generated contest open in a Map view, zoomed about the home station.
class ZoomedView {
public:
    ZoomedView(benchmark::State& state, double zoom)
    {
        opened = theApp->openLog(file, false, false, true, -1);
        if (!opened) {
            state.SkipWithError("the contest did not open");
            return;
        }
        view.resize(windowSize);
        view.showContest(currentContestLog());
        const ContestMap* map = view.map();
        if (!map || !map->hasHome) {
            state.SkipWithError("the map has no home station");
            return;
        }
        home = view.transform().map(QPointF(map->home.x, map->home.y));
        view.zoomAt(*home, zoom);
    }
    ~ZoomedView()
    {
        view.showContest(nullptr);
        if (opened)
            theApp->closeCurrent();
    }
    bool ready() const { return home.has_value(); }
    void redraw()
    {
        view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    void mouse(QEvent::Type type, QPointF at)
    {
        QMouseEvent event(type, at, view.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }

    const std::string file = WorkingSet::instance().contestFile(contacts); // open while the contest is
    bool opened = false;
    MapView view;
    std::optional<QPointF> home; // on the view
    QImage image{windowSize, QImage::Format_ARGB32_Premultiplied};
};

void mapRedraw(benchmark::State& state)
{
    ZoomedView zoomed(state, static_cast<double>(state.range(0)));
    if (!zoomed.ready())
        return;
    zoomed.redraw();
    // In and out by turns, so that each redraw is at a zoom not drawn just before.
    double step = 1.01;
    for (auto _ : state) {
        zoomed.view.zoomAt(*zoomed.home, step);
        step = 1 / step;
        zoomed.redraw();
    }
}

void mapDrag(benchmark::State& state)
{
    ZoomedView zoomed(state, static_cast<double>(state.range(0)));
    if (!zoomed.ready())
        return;
    zoomed.redraw();
    // The pointer moves a few pixels between redraws, right and down, then back.
    QPointF at = *zoomed.home;
    zoomed.mouse(QEvent::MouseButtonPress, at);
    QPointF step(6, 3);
    int steps = 0;
    for (auto _ : state) {
        at += step;
        zoomed.mouse(QEvent::MouseMove, at);
        zoomed.redraw();
        if (++steps % 20 == 0)
            step = -step;
    }
    zoomed.mouse(QEvent::MouseButtonRelease, at);
}

} // namespace

BENCHMARK(mapRedraw)
    ->ArgName("zoom")
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(mapDrag)->ArgName("zoom")->Arg(4)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
