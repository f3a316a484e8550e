// Opening a contest file: reading the header and every contact block, sorting the entries and
// running the pass over them, for logs of growing size.
#include "base/messages.h"
#include "log/contest.h"
#include "log/copy_target.h"
#include "session/contest_app.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// Writes a contest file of count contacts through the store itself.
std::string makeContestFile(int count)
{
    std::string path = "/tmp/tavrin_bench_" + std::to_string(getpid()) + "_" + std::to_string(count) + ".qzv";
    unlink(path.c_str());
    ContestContext context;
    contest log(context);
    log.open(path, true, -1);
    for (int i = 1; i <= count; ++i) {
        auto* entry = new log_contact(log);
        std::string call = "G0AAC";
        call[1] = static_cast<char>('0' + i % 10);
        call[3] = static_cast<char>('A' + i % 26);
        entry->setCall(call);
        entry->locValue.loc = "IO91WM";
        entry->blockNo = log.nextBlock++;
        entry->key = keyOfBlock(entry->blockNo);
        log.contacts.insert(entry);
        // Header rewrites after every save would dominate: unlike appendContact, write the
        // blocks alone.
        QZVParams own(log.fileHandle, 0, 0);
        own.useOwnFile = true;
        entry->save(&own);
    }
    log.writeHeader();
    return path;
}

void BM_OpenContest(benchmark::State& state)
{
    SilentMessageSink sink;
    ScopedMessageSink scope(sink);
    theApp = new TContestApp();
    std::string path = makeContestFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        theApp->openLog(path, false, false, true, -1);
        benchmark::DoNotOptimize(currentContest);
        theApp->closeCurrent();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    delete theApp;
    theApp = nullptr;
    unlink(path.c_str());
}

} // namespace

BENCHMARK(BM_OpenContest)->Arg(1000)->Arg(10000)->Arg(65535)->Unit(benchmark::kMillisecond);
