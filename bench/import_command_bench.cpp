// The Import command as the window and the command line run it (read the source, survey its
// bands, take its details, build, store and score the contest file, put it in place and leave it
// open) for sources of 60,000 records in each kind, each beside the plain conversion of the same
// source to blocks (support/plain_conversion.h) in the same run. The goal: an import at most
// three times its plain conversion.

#include "base/messages.h"
#include "exchange/export_formats.h"
#include "generated_adif.h"
#include "log/contest.h"
#include "session/contest_app.h"
#include "session/log_import.h"
#include "support/plain_conversion.h"
#include "support/working_set.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

constexpr int records = 60000;

// The Import command's questions answered: the source, replace the target, the details as the
// source gives them with a locator.
class BenchImportUI : public ImportUI {
public:
    explicit BenchImportUI(std::string source) : source_(std::move(source)) {}
    bool chooseImportFile(const ImportFormat&, std::string& path) override
    {
        path = source_;
        return true;
    }
    bool enquireValue(const std::string&, std::string&) override { return true; }
    bool editDetails(EntryDetails& items) override
    {
        setDetail(items, "Locator", "IO81QL");
        return true;
    }
    void showBusy(bool) override {}
    void logsChanged() override {}

private:
    std::string source_;
};

// The sources: the generated ADIF file, and the contest imported from it exported as .LOG and
// .EDI (in the working folder, where the RSGB log's cover sheet is read from).
std::string sourceOf(int kind)
{
    static std::map<int, std::string> made;
    std::string& path = made[kind];
    if (!path.empty())
        return path;
    WorkingSet::instance();
    if (!theApp && !appStart())
        throw std::runtime_error("start-up failed");
    const std::string adif = GeneratedAdif::instance().of(records);
    if (kind == ekAdif)
        return path = adif;
    fs::copy_file(fs::path(TAVRIN_SOURCE_DIR) / "data" / "template.427", "template.427",
                  fs::copy_options::overwrite_existing);
    path = fs::absolute(kind == ekEdi ? "source.EDI" : "source.LOG").string();
    BenchImportUI ui(adif);
    if (!importLog(ekAdif, ui) || !exportToFile(*currentContestLog(), path, kind))
        throw std::runtime_error("cannot make the source");
    theApp->closeCurrent();
    return path;
}

void BM_ImportCommand(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    const std::string source = sourceOf(kind);
    SilentMessageSink silent;
    ScopedMessageSink quiet(silent);
    for (auto _ : state) {
        BenchImportUI ui(source);
        std::vector<ImportWritten> written;
        if (!importLog(kind, ui, &written) || written.size() != 1 || written.front().contacts < records) {
            state.SkipWithError("the import failed");
            break;
        }
        state.PauseTiming();
        theApp->closeCurrent();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * records);
}

void BM_PlainConversion(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    const std::string source = sourceOf(kind);
    const std::string target = fs::absolute("plain.blocks").string();
    for (auto _ : state) {
        const int written = kind == ekAdif  ? plainAdifToBlocks(source, target)
                            : kind == ekEdi ? plainEdiToBlocks(source, target)
                                            : plainRsgbLogToBlocks(source, target);
        if (written < records) {
            state.SkipWithError("records lost");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * records);
}

} // namespace

// An import may use threads: the time is the wall's, and the CPU column counts every thread of
// the process.
void byKind(benchmark::internal::Benchmark* b)
{
    b->ArgName("kind")->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

// Each import beside its plain conversion, one kind after the other.
BENCHMARK(BM_PlainConversion)->Apply(byKind)->Arg(ekAdif);
BENCHMARK(BM_ImportCommand)->Apply(byKind)->Arg(ekAdif);
BENCHMARK(BM_PlainConversion)->Apply(byKind)->Arg(ekEdi);
BENCHMARK(BM_ImportCommand)->Apply(byKind)->Arg(ekEdi);
BENCHMARK(BM_PlainConversion)->Apply(byKind)->Arg(ekRsgbLog);
BENCHMARK(BM_ImportCommand)->Apply(byKind)->Arg(ekRsgbLog);
