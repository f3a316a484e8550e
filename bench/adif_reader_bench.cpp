// Reading generated ADIF files of 6,000 and 60,000 contest records (about 260 bytes each, in
// the style other loggers write) with a handler that only counts, from the file in blocks and
// from its bytes given whole (as the import reads them, twice: the survey and the import). The
// time should grow linearly, and 60,000 records should take well under a second. Beside them the
// import's survey of the same bytes (their bands and the station's details, with nothing
// stored), the reading with the work the import asks of each field for it.

#include "exchange/adif/adif_reader.h"
#include "exchange/import_driver.h"
#include "exchange/import_formats.h"
#include "generated_adif.h"
#include "log/contest.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

class Counter : public ADIFImportHandler {
public:
    void OnErrorFileOpen(std::string_view) override { throw std::runtime_error("cannot open the file"); }
    bool OnFileOpen(std::string_view) override { return true; }
    bool OnHeader(std::string_view) override { return true; }
    bool OnFieldDecode(std::string_view, int FieldLength, std::string_view, std::string_view) override
    {
        ++fields;
        bytes += FieldLength;
        return true;
    }
    bool OnEndOfRecord() override
    {
        ++records;
        return true;
    }
    bool OnFieldPastEnd(std::string_view, int) override { throw std::runtime_error("a length past the end"); }
    void OnEndOfFile(std::string_view) override {}

    long fields = 0, records = 0, bytes = 0;
};

void BM_ReadAdif(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    TADIFImport reader;
    reader.Filename = GeneratedAdif::instance().of(records);
    for (auto _ : state) {
        Counter counter;
        reader.Execute(counter);
        if (counter.records != records) {
            state.SkipWithError("records lost");
            break;
        }
        benchmark::DoNotOptimize(counter.bytes);
    }
    state.SetItemsProcessed(state.iterations() * records);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(reader.Filename)));
}

// The bytes of the generated file of records.
std::string generatedBytes(int records)
{
    std::ifstream file(GeneratedAdif::instance().of(records), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void BM_ReadAdifBytes(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    const std::string bytes = generatedBytes(records);
    TADIFImport reader;
    for (auto _ : state) {
        Counter counter;
        reader.Execute(bytes, counter);
        if (counter.records != records) {
            state.SkipWithError("records lost");
            break;
        }
        benchmark::DoNotOptimize(counter.bytes);
    }
    state.SetItemsProcessed(state.iterations() * records);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

void BM_SurveyAdif(benchmark::State& state)
{
    const std::string bytes = generatedBytes(static_cast<int>(state.range(0)));
    const ImportFormat& adif = *importFormatOfKind(7);
    for (auto _ : state) {
        ContestContext bare;
        contest details(bare);
        if (sourceBandsWithDetails(adif, bytes, details).size() != 1) {
            state.SkipWithError("bands lost");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_ReadAdif)->ArgName("records")->Arg(6000)->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAdifBytes)->ArgName("records")->Arg(60000)->Unit(benchmark::kMillisecond);
// A large source is surveyed in parts at once: the time is the wall's, the CPU column every thread's.
BENCHMARK(BM_SurveyAdif)
    ->ArgName("records")
    ->Arg(60000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
