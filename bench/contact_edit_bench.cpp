// One contact changed in a generated contest of 60,000 contacts (the change made, the contest
// rescored and its file saved through the safe write), beside `totals` (open and score alone)
// of the same contest in the same run, and the parts of the edit on their own: the editor's
// start, the rescoring, and the safe write of a copy of the file. The goal for the whole edit command: at most 3
// times `totals`.

#include "base/file_copy.h"
#include "base/messages.h"
#include "log/contact_editor.h"
#include "log/contest.h"
#include "log/contest_file_writer.h"
#include "session/contest_app.h"
#include "support/open_and_score.h"
#include "support/working_set.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int contacts = 60000;

// A copy of the generated contest, opened as the window opens it, for the edits to change.
contest* openCopy(benchmark::State& state)
{
    const std::string file = WorkingSet::instance().contestFile(contacts);
    fs::copy_file(file, "edited.QZV", fs::copy_options::overwrite_existing);
    if (!theApp->openLog("edited.QZV", false, false, true, -1)) {
        state.SkipWithError("the contest did not open");
        return nullptr;
    }
    return currentContestLog();
}

void BM_ContactEditTotals(benchmark::State& state)
{
    openAndScore(state);
}

void BM_ContactEdit(benchmark::State& state)
{
    SilentMessageSink silent;
    ScopedMessageSink quiet(silent);
    contest* log = openCopy(state);
    if (!log)
        return;
    ContactEditor editor(*log);
    const int entry = contacts / 2;
    log_contact edited(*log);
    edited.copyFrom(*log->contactAt(entry));
    const char* const locators[] = {"JO01AA", "IO80XX"}; // each edit really changes it
    int turn = 0;
    for (auto _ : state) {
        edited.locValue.loc = locators[turn++ % 2];
        if (!editor.change(entry, edited)) {
            state.SkipWithError("the edit failed");
            break;
        }
    }
    theApp->closeCurrent();
    state.SetItemsProcessed(state.iterations());
}

// The editor made for an open contest, as before a first edit: it reads the score each block
// holds.
void BM_ContactEditorStart(benchmark::State& state)
{
    contest* log = openCopy(state);
    if (!log)
        return;
    for (auto _ : state) {
        ContactEditor editor(*log);
        benchmark::DoNotOptimize(&editor);
    }
    theApp->closeCurrent();
}

// The rescoring alone that each edit makes.
void BM_ContactEditRescore(benchmark::State& state)
{
    contest* log = openCopy(state);
    if (!log)
        return;
    for (auto _ : state) {
        log->rescoreAll();
        benchmark::DoNotOptimize(log->scoreTotal);
    }
    theApp->closeCurrent();
}

// The safe write alone of the file each edit makes: the file copied in the kernel into a new
// one, flushed and renamed over the old.
void BM_ContactEditSafeWrite(benchmark::State& state)
{
    const std::string file = WorkingSet::instance().contestFile(contacts);
    fs::copy_file(file, "written.QZV", fs::copy_options::overwrite_existing);
    const auto size = static_cast<off_t>(fs::file_size("written.QZV"));
    for (auto _ : state) {
        ContestFileWriter writer("written.QZV");
        const bool written = writer.build([&](int handle) {
            const int source = ::open("written.QZV", O_RDONLY | O_CLOEXEC);
            const int fault = copyFileBytes(source, handle, size);
            ::close(source);
            return fault == 0;
        });
        if (!written) {
            state.SkipWithError("the write failed");
            break;
        }
    }
}

} // namespace

BENCHMARK(BM_ContactEditTotals)->ArgName("contacts")->Arg(contacts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContactEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContactEditorStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContactEditRescore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContactEditSafeWrite)->Unit(benchmark::kMillisecond);
