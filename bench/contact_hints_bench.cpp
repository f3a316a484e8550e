// The hints of the contact dialog, worked out at every keystroke, on the generated contest of
// 60,000 contacts opened as the window opens it. One iteration is one keystroke: one
// contactHints call, for a new contact typed after every other and for the contact in the middle
// of the contest edited. The draft's call was worked nowhere before, so no earlier contact ends
// the search for a duplicate. The longest the hints take: in the middle, a square that only
// the last contact worked, so that every contact before the draft is looked at. The goal: well
// under 1 ms.

#include "log/contest.h"
#include "session/contact_hints.h"
#include "session/contest_app.h"
#include "support/working_set.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int contacts = 60000;

enum class Draft { appended, middle, middleSquareWorkedLast };

void BM_ContactHints(benchmark::State& state, Draft kind)
{
    const std::string file = WorkingSet::instance().contestFile(contacts);
    if (!theApp->openLog(file, false, false, true, -1)) {
        state.SkipWithError("open failed");
        return;
    }
    contest& log = *currentContestLog();
    const int entry = kind == Draft::appended ? -1 : contacts / 2;
    log_contact draft(log);
    if (entry >= 0)
        draft.copyFrom(*log.contactAt(entry));
    draft.setCall("G4ZZZZ");
    draft.locValue.loc = "JO02AA";
    draft.qth = "SR";
    if (kind == Draft::middleSquareWorkedLast) {
        // No generated locator is in field KO.
        log.contactAt(contacts - 1)->locValue.loc = "KO00AA";
        log.rescoreAll();
        draft.locValue.loc = "KO00AA";
    }
    const ContactHints expected = contactHints(log, draft, entry);
    if (!expected.duplicateOf.empty() || expected.newMultipliers.size() != (kind == Draft::middleSquareWorkedLast))
        state.SkipWithError("the draft is not the one meant");
    for (auto _ : state) {
        ContactHints hints = contactHints(log, draft, entry);
        benchmark::DoNotOptimize(hints);
    }
    theApp->closeCurrent();
}

} // namespace

BENCHMARK_CAPTURE(BM_ContactHints, appended, Draft::appended)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ContactHints, middle, Draft::middle)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ContactHints, middleSquareWorkedLast, Draft::middleSquareWorkedLast)
    ->Unit(benchmark::kMicrosecond);
