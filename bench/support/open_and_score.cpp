/*
 * Each iteration opens the same generated contest and closes it with the clock stopped; a failed
 * open ends the run with an error.
 */
#include "support/open_and_score.h"

#include "log/contest.h"
#include "session/contest_app.h"
#include "support/working_set.h"

void openAndScore(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    // This also starts the application when none is running, so theApp can be used below.
    const std::string file = WorkingSet::instance().contestFile(n);
    for (auto _ : state) {
        if (!theApp->openLog(file, false, false, true, -1)) {
            state.SkipWithError("open failed");
            break;
        }
        benchmark::DoNotOptimize(currentContestLog()->scoreTotal);
        state.PauseTiming();
        theApp->closeCurrent();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
