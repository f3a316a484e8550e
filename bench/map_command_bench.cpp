// The map command on a generated contest of 60,000 contacts (open, score, draw the map, write
// it as SVG) beside `totals` (open and score alone) of the same contest in the same run. The
// goal: the map at most 2 times `totals`.

#include "base/messages.h"
#include "exchange/map/contest_map.h"
#include "exchange/map/svg_map.h"
#include "session/contest_app.h"
#include "session/load_report.h"
#include "support/open_and_score.h"
#include "support/working_set.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

constexpr int contacts = 60000;
constexpr double mapWidth = 1000; // the command's default

void BM_MapCommand(benchmark::State& state)
{
    const std::string file = WorkingSet::instance().contestFile(contacts);
    SilentMessageSink silent;
    ScopedMessageSink quiet(silent);
    // The document is written out as the command writes it, but to a sink that keeps no file.
    const int sink = ::open("/dev/null", O_WRONLY);
    for (auto _ : state) {
        if (!theApp->openLog(file, false, false, true, -1) || !loadReport(currentContestLog()).clean()) {
            state.SkipWithError("the contest did not open");
            break;
        }
        const std::string svg = svgMap(contestMap(*currentContestLog(), mapWidth));
        if (::write(sink, svg.data(), svg.size()) != static_cast<ssize_t>(svg.size())) {
            state.SkipWithError("the write failed");
            break;
        }
        state.PauseTiming();
        theApp->closeCurrent();
        state.ResumeTiming();
    }
    ::close(sink);
    state.SetItemsProcessed(state.iterations() * contacts);
}

void BM_MapTotals(benchmark::State& state)
{
    openAndScore(state);
}

} // namespace

BENCHMARK(BM_MapTotals)->ArgName("contacts")->Arg(contacts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapCommand)->ArgName("contacts")->Arg(contacts)->Unit(benchmark::kMillisecond);
