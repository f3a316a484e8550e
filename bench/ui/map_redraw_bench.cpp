// Redrawing the Map view of a generated contest of 60,000 contacts at a window's size, zoomed
// about the home station to the whole page, 4 times and 16 times: each redraw should fit in a
// frame (16 ms). Drawing the map afresh for a contest is left out; only painting is timed.

#include "session/contest_app.h"
#include "support/working_set.h"
#include "ui/map_view.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int contacts = 60000;
const QSize windowSize(1280, 800);

void mapRedraw(benchmark::State& state)
{
    const std::string file = WorkingSet::instance().contestFile(contacts);
    if (!theApp->openLog(file, false, false, true, -1)) {
        state.SkipWithError("the contest did not open");
        return;
    }
    MapView view;
    view.resize(windowSize);
    view.showContest(currentContestLog());
    const ContestMap* map = view.map();
    if (!map || !map->hasHome) {
        state.SkipWithError("the map has no home station");
        theApp->closeCurrent();
        return;
    }
    view.zoomAt(view.transform().map(QPointF(map->home.x, map->home.y)), static_cast<double>(state.range(0)));
    QImage image(windowSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    view.showContest(nullptr);
    theApp->closeCurrent();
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
