// Start-up's own work in every command: loading the reference lists of the default working set
// (cty.dat, cty.SYN, district.CTL, district.SYN), against reading the same four files whole,
// which any loader pays. The whole start-up of a small command should stay under 10 ms.

#include "base/input_file.h"
#include "mults/reference_loaders.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string dataFile(const char* name)
{
    return (fs::path(TAVRIN_SOURCE_DIR) / "data" / name).string();
}

void readReferenceFiles(benchmark::State& state)
{
    for (auto _ : state) {
        for (const char* name : referenceFileNames) {
            std::string bytes;
            int error = 0;
            if (readInputFile(dataFile(name), bytes, error) != InputFault::none) {
                state.SkipWithError("cannot read a reference file");
                return;
            }
            benchmark::DoNotOptimize(bytes.data());
        }
    }
}

void loadReferenceFiles(benchmark::State& state)
{
    const fs::path previous = fs::current_path();
    fs::current_path(fs::path(TAVRIN_SOURCE_DIR) / "data");
    for (auto _ : state) {
        reference_lists lists;
        if (!loadReferenceLists(lists).empty()) {
            state.SkipWithError("a reference file was not read");
            break;
        }
        benchmark::DoNotOptimize(lists.countries.size());
        // Dropping the lists is the program's exit, not its start-up.
        state.PauseTiming();
        lists.clear();
        state.ResumeTiming();
    }
    fs::current_path(previous);
}

} // namespace

BENCHMARK(readReferenceFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(loadReferenceFiles)->Unit(benchmark::kMillisecond);
