// The export command on a generated contest of 60,000 contacts (open, score, write the file) in
// every text kind, beside `totals` (open and score alone) of the same contest in the same run.
// The goal: each export at most 1.3 times `totals`.

#include "base/messages.h"
#include "exchange/export_formats.h"
#include "log/contest.h"
#include "session/contest_app.h"
#include "support/open_and_score.h"
#include "support/working_set.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int contacts = 60000;

void BM_ExportCommand(benchmark::State& state)
{
    const std::string file = WorkingSet::instance().contestFile(contacts);
    // The RSGB log's cover sheet is read from the working folder.
    fs::copy_file(fs::path(TAVRIN_SOURCE_DIR) / "data" / "template.427", "template.427",
                  fs::copy_options::overwrite_existing);
    const std::string target = fs::absolute("export.out").string();
    SilentMessageSink silent;
    ScopedMessageSink quiet(silent);
    for (auto _ : state) {
        if (!theApp->openLog(file, false, false, true, -1) ||
            !exportToFile(*currentContestLog(), target, static_cast<int>(state.range(1)))) {
            state.SkipWithError("the export failed");
            break;
        }
        state.PauseTiming();
        theApp->closeCurrent();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * contacts);
}

void BM_Totals(benchmark::State& state)
{
    openAndScore(state);
}

} // namespace

BENCHMARK(BM_Totals)->ArgName("contacts")->Arg(contacts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportCommand)
    ->ArgNames({"contacts", "kind"})
    ->ArgsProduct({{contacts}, {ekListing, ekPrintListing, ekRsgbLog, ekSummary, ekMultiplierLists, ekAdif, ekEdi}})
    ->Unit(benchmark::kMillisecond);
