// The edit command, whole and in-process as tavrin-cli runs it (start up, open and score the
// contest, find the contact, change it, rescore, save through the safe write, print its row and
// the totals), on a generated contest of 60,000 contacts, beside the whole `totals` command on
// the same file in the same run. The goal: the edit at most 3 times `totals`.

#include "cli/cli.h"
#include "session/contest_app.h"
#include "support/working_set.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int contacts = 60000;
// Sent by one contact only: the generated serials of five digits are cut to four.
const char* const editedSerial = "999";

// A copy of the generated contest for the edits to change; totals read it too.
std::string editedFile()
{
    static const std::string copy = [] {
        fs::copy_file(WorkingSet::instance().contestFile(contacts), "edit-command.QZV",
                      fs::copy_options::overwrite_existing);
        return std::string("edit-command.QZV");
    }();
    return copy;
}

// Runs the command as tavrin-cli would; false after marking the benchmark failed.
bool run(benchmark::State& state, const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    if (runCli(args, out, err) == 0)
        return true;
    state.SkipWithError(("the command failed: " + err.str()).c_str());
    return false;
}

// Each command starts the program and shuts it down; the other benchmarks expect it running.
void restart()
{
    if (!theApp)
        appStart();
}

void BM_EditCommandTotals(benchmark::State& state)
{
    const std::string file = editedFile();
    for (auto _ : state)
        if (!run(state, {"totals", file}))
            break;
    restart();
    state.SetItemsProcessed(state.iterations() * contacts);
}

void BM_EditCommand(benchmark::State& state)
{
    const std::string file = editedFile();
    const char* const locators[] = {"Loc=JO01AA", "Loc=IO80XX"}; // each edit really changes it
    int turn = 0;
    for (auto _ : state)
        if (!run(state, {"edit", file, editedSerial, "--set", locators[turn++ % 2]}))
            break;
    restart();
    state.SetItemsProcessed(state.iterations() * contacts);
}

} // namespace

BENCHMARK(BM_EditCommandTotals)->ArgName("contacts")->Arg(contacts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditCommand)->ArgName("contacts")->Arg(contacts)->Unit(benchmark::kMillisecond);
