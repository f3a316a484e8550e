// Importing generated ADIF files of 6,000 and 60,000 records into a new contest file with the
// real country and district files: parse, store and score each contact as it completes, and
// write the file. The time must grow linearly (60,000 at most 12 times 6,000): a save rewrites
// the header block and scores the one contact, never the whole contest.

#include "exchange/import_driver.h"
#include "exchange/import_formats.h"
#include "generated_adif.h"
#include "log/contest.h"
#include "mults/reference_loaders.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// The reference lists of the default working set, loaded once.
ContestContext& referenceContext()
{
    static ContestContext* context = [] {
        auto* loaded = new ContestContext;
        const fs::path previous = fs::current_path();
        fs::current_path(fs::path(TAVRIN_SOURCE_DIR) / "data");
        loadReferenceLists(*loaded);
        fs::current_path(previous);
        return loaded;
    }();
    return *context;
}

void BM_ImportAdif(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    const std::string source = GeneratedAdif::instance().of(records);
    const std::string target = source + ".QZV";
    ContestContext& context = referenceContext();
    for (auto _ : state) {
        fs::remove(target);
        contest log(context);
        log.countryMult = log.locatorMult = true;
        log.myLocator.loc = "IO81QL";
        if (!log.open(target, true, -1)) {
            state.SkipWithError("cannot create the contest file");
            break;
        }
        log.setHome();
        // Read from the file each time, as an import does.
        std::string bytes;
        if (!readImportSource(source, bytes)) {
            state.SkipWithError("cannot read the source");
            break;
        }
        importRecords(*importFormatOfKind(7), bytes, source, log);
        if (log.contactTotal() != records + 1) {
            state.SkipWithError("records lost");
            break;
        }
    }
    fs::remove(target);
    state.SetItemsProcessed(state.iterations() * records);
}

} // namespace

BENCHMARK(BM_ImportAdif)
    ->ArgName("records")
    ->Arg(6000)
    ->Arg(60000)
    ->Unit(benchmark::kMillisecond)
    // The saves may write on a thread of their own: the CPU column counts every thread.
    ->MeasureProcessCPUTime()
    ->UseRealTime();
