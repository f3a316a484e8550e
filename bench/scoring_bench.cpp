// Opening and scoring generated contests of 600, 6,000 and 60,000 contacts with the real
// country file: the time should grow no faster than n log n (60,000 at most 12 times 6,000),
// and opening the 60,000-contact file in a fresh process (tavrin-cli totals) should peak
// under 100 MB. TAVRIN_BENCH_DIR names a folder to build the working set in and keep; without
// it a temporary folder is used.

#include "log/contest.h"
#include "session/contest_app.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// A working folder with the program's default settings and reference files; the process works
// in it from the first benchmark on.
class WorkingSet {
public:
    static WorkingSet& instance()
    {
        static WorkingSet set;
        return set;
    }

    // The file of a contest with n contacts, generated on first use.
    std::string contestFile(int n)
    {
        const std::string name = "contest-" + std::to_string(n) + ".qzv";
        if (!generated_[n]) {
            fs::remove(dir_ / name);
            generate(name, n);
            generated_[n] = true;
        }
        return name;
    }

    ~WorkingSet()
    {
        appStop();
        fs::current_path(previous_);
        if (temporary_)
            fs::remove_all(dir_);
    }

private:
    WorkingSet() : previous_(fs::current_path())
    {
        if (const char* kept = std::getenv("TAVRIN_BENCH_DIR")) {
            dir_ = kept;
            fs::create_directories(dir_);
        } else {
            std::string pattern = (fs::temp_directory_path() / "tavrin-bench-XXXXXX").string();
            if (!mkdtemp(pattern.data()))
                throw std::runtime_error("cannot make a temporary folder");
            dir_ = pattern;
            temporary_ = true;
        }
        for (const char* name : {"Contest.ini", "cty.dat", "cty.SYN", "district.CTL", "district.SYN"})
            fs::copy_file(fs::path(TAVRIN_SOURCE_DIR) / "data" / name, dir_ / name,
                          fs::copy_options::overwrite_existing);
        fs::current_path(dir_);
        if (!appStart())
            throw std::runtime_error("start-up failed");
    }

    // Realistic VHF contest traffic: mostly UK stations with their districts, some continental
    // ones, portable designators and explicit prefixes, and a few repeated calls.
    static void generate(const std::string& name, int n)
    {
        static const char* const prefixes[] = {"G", "G", "G", "M", "M", "2E", "GW", "MW", "GM", "MM", "GI",
                                               "GD", "GJ", "GU", "F", "DL", "PA", "ON", "EI", "OZ", "SM",
                                               "LA", "SP", "OK", "HB9", "OE", "I", "EA"};
        static const char* const districts[] = {"KT", "SR", "LO", "EX", "HA", "CW", "GN", "HI", "AM", "IM", ""};
        std::mt19937 random(static_cast<unsigned>(n));
        if (!theApp->openLog(name, true, false, false, -1))
            throw std::runtime_error("cannot create " + name);
        contest* log = currentContestLog();
        log->myLocator.loc = "IO91WM";
        log->setHome();
        log->countryMult = log->districtMult = log->locatorMult = true;
        std::vector<std::string> calls;
        for (int i = 0; i < n; ++i) {
            std::string call;
            if (!calls.empty() && random() % 20 == 0) {
                call = calls[random() % calls.size()]; // worked again
            } else {
                call = std::string(prefixes[random() % std::size(prefixes)]) + char('0' + random() % 10);
                for (unsigned letters = 2 + random() % 2; letters > 0; --letters)
                    call += char('A' + random() % 26);
                calls.push_back(call);
            }
            if (random() % 10 == 0)
                call += "/P";
            else if (random() % 30 == 0)
                call = "F/" + call;
            std::string loc;
            loc += char('I' + random() % 2);
            loc += char('N' + random() % 3);
            loc += char('0' + random() % 10);
            loc += char('0' + random() % 10);
            loc += char('A' + random() % 24);
            loc += char('A' + random() % 24);

            auto entry = std::make_unique<log_contact>(*log);
            entry->setCall(call);
            entry->locValue.loc = loc;
            entry->qth = districts[random() % std::size(districts)];
            entry->serialSent = std::to_string(i + 1);
            entry->serialRcvd = std::to_string(1 + random() % 500);
            log->appendContact(std::move(entry));
        }
        theApp->closeCurrent();
    }

    fs::path previous_;
    fs::path dir_;
    bool temporary_ = false;
    std::map<int, bool> generated_;
};

void openAndScore(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string file = WorkingSet::instance().contestFile(n);
    for (auto _ : state) {
        if (!theApp->openLog(file, false, false, true, -1)) {
            state.SkipWithError("open failed");
            break;
        }
        benchmark::DoNotOptimize(currentContestLog()->scoreTotal);
        theApp->closeCurrent();
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}

// Peak resident memory of a fresh tavrin-cli (built beside this program) opening the contest.
void openPeakMemory(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string file = WorkingSet::instance().contestFile(n);
    const std::string cli = (fs::read_symlink("/proc/self/exe").parent_path() / "tavrin-cli").string();
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        std::string command = "totals";
        std::string argument = file;
        char* argv[] = {const_cast<char*>(cli.c_str()), command.data(), argument.data(), nullptr};
        pid_t pid = 0;
        const int failed = posix_spawn(&pid, cli.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        rusage usage{};
        if (failed || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("tavrin-cli totals failed");
            break;
        }
        state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
}

} // namespace

BENCHMARK(openPeakMemory)->Arg(60000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(openAndScore)
    ->Arg(600)
    ->Arg(6000)
    ->Arg(60000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Complexity();
