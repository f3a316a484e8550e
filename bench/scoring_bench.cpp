// Opening and scoring generated contests of 600, 6,000 and 60,000 contacts with the real
// country file: the time should grow no faster than n log n (60,000 at most 12 times 6,000),
// and opening the 60,000-contact file in a fresh process (tavrin-cli totals) should peak
// under 100 MB; the empty contest's peak is the program's own, to subtract. The scoring pass
// alone, over a contest already open, is set against its open and score; its contest of 3,000
// contacts also serves to time tavrin-cli by hand. TAVRIN_BENCH_DIR names a folder to build the
// working set in and keep; without it a temporary folder is used.

#include "log/contest.h"
#include "session/contest_app.h"
#include "support/open_and_score.h"
#include "support/working_set.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Peak resident memory of a fresh tavrin-cli (built beside this program) opening the contest,
// taken by peak_memory (built there too): this process's own peak would be counted otherwise.
void openPeakMemory(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string file = WorkingSet::instance().contestFile(n);
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const std::string measure = (programs / "peak_memory").string();
    const std::string cli = (programs / "tavrin-cli").string();
    const std::string figure = "peak-memory.txt";
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        std::string out = figure;
        std::string command = "totals";
        std::string argument = file;
        char* argv[] = {const_cast<char*>(measure.c_str()),
                        out.data(),
                        const_cast<char*>(cli.c_str()),
                        command.data(),
                        argument.data(),
                        nullptr};
        pid_t pid = 0;
        const int failed = posix_spawn(&pid, measure.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        long kib = 0;
        if (failed || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
            !(std::ifstream(figure) >> kib)) {
            state.SkipWithError("tavrin-cli totals failed");
            break;
        }
        state.counters["peak_MB"] = static_cast<double>(kib) / 1024.0;
    }
}

// The rescoring pass over an open contest: validation, countries, districts, duplicates, squares.
void scoringPass(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string file = WorkingSet::instance().contestFile(n);
    if (!theApp->openLog(file, false, false, true, -1)) {
        state.SkipWithError("open failed");
        return;
    }
    contest* log = currentContestLog();
    for (auto _ : state) {
        log->rescoreAll();
        benchmark::DoNotOptimize(log->scoreTotal);
    }
    theApp->closeCurrent();
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

BENCHMARK(openPeakMemory)->Arg(0)->Arg(60000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(openAndScore)
    ->Arg(600)
    ->Arg(6000)
    ->Arg(60000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Complexity();
BENCHMARK(scoringPass)->Arg(3000)->Arg(60000)->Unit(benchmark::kMillisecond);
