// Opening a generated 60,000-contact contest against the least that any open must do: one read of
// the file and the 19 fields of every contact block decoded into plain records. The open alone
// (header and contact blocks, no scoring pass) is timed beside it; the open with its scoring pass
// is openAndScore in scoring_bench.cpp.

#include "log/contest.h"
#include "session/contest_app.h"
#include "support/working_set.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The 19 fields of a contact block, as a minimal reader would keep them.
struct PlainRecord {
    std::string fields[19];
};

// Reads the whole file in one call and splits every contact block into its NUL-ended fields.
std::size_t plainDecodeFile(const std::string& file, std::vector<PlainRecord>& records)
{
    const int handle = ::open(file.c_str(), O_RDONLY);
    struct stat status {};
    ::fstat(handle, &status);
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    const ssize_t got = ::read(handle, bytes.data(), bytes.size());
    ::close(handle);
    const std::size_t blocks = got > 0 ? static_cast<std::size_t>(got) / blockSize : 0;
    records.clear();
    records.reserve(blocks);
    for (std::size_t n = 1; n < blocks; ++n) {
        const char* block = bytes.data() + n * blockSize;
        if (block[0] == '\0')
            break; // the zero blocks that extension leaves at the end
        PlainRecord& record = records.emplace_back();
        std::size_t at = 0;
        for (std::string& field : record.fields) {
            const std::size_t length = ::strnlen(block + at, blockSize - at);
            field.assign(block + at, length);
            at = std::min<std::size_t>(at + length + 1, blockSize);
        }
    }
    return records.size();
}

void plainDecode(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string file = WorkingSet::instance().contestFile(n);
    std::vector<PlainRecord> records;
    for (auto _ : state) {
        if (plainDecodeFile(file, records) != static_cast<std::size_t>(n)) {
            state.SkipWithError("the plain decode did not find every contact");
            break;
        }
        benchmark::DoNotOptimize(records.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The contest's own open of header and contact blocks, without the scoring pass that open runs.
void openWithoutScoring(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string file = WorkingSet::instance().contestFile(n);
    for (auto _ : state) {
        auto log = std::make_unique<contest>(*theApp);
        log->fileName = file;
        log->readOnly = true;
        log->fileHandle = ::open(file.c_str(), O_RDONLY);
        if (!log->readHeader() || !log->readContacts() || log->contactsRead != n) {
            state.SkipWithError("open failed");
            break;
        }
        benchmark::DoNotOptimize(log->contacts.size());
        state.PauseTiming();
        log.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

BENCHMARK(plainDecode)->Arg(60000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(openWithoutScoring)->Arg(60000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
