// Adjudicating generated contests: 100 and 1,000 entries of 1,000 contacts each, read from EDI
// text in memory and cross-checked. 1,000 entries should take at most 10 s, and the time and
// the memory held should grow about linearly with the contacts (10 times the entries, about
// 10 times both). About 2 % of the contacts carry a fault: a miscopied serial, locator or call,
// a time 15 minutes off, or a record missing from one side.

#include "exchange/adjudication/adjudication.h"
#include "exchange/adjudication/adjudication_rules.h"
#include "exchange/adjudication/entry_reader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

constexpr int contactsPerEntry = 1000;
// Stations of the population; those beyond the entries sent no log.
constexpr int population = contactsPerEntry + 1;

std::string callOf(int station)
{
    char call[16];
    std::snprintf(call, sizeof call, "DL%d%c%c%c", station % 10, 'A' + station / 10 % 26, 'A' + station / 260 % 26,
                  'A' + station / 6760 % 26);
    return call;
}

std::string locatorOf(int station)
{
    char locator[8];
    std::snprintf(locator, sizeof locator, "JO%d%d%c%c", station % 10, station / 10 % 10, 'A' + station / 100 % 24,
                  'A' + station % 24);
    return locator;
}

unsigned mix(unsigned a, unsigned b)
{
    unsigned h = a * 2654435761u ^ (b + 0x9e3779b9u + (a << 6) + (a >> 2));
    h ^= h >> 15;
    return h * 2246822519u;
}

// Station a's log of its contacts with the stations at offsets 1 to 500 each way: both sides of
// a pair agree on the time and serials, unless a fault is injected on a's side.
std::string entryText(int a)
{
    std::string text = "[REG1TEST;1]\nTName=Generated\nTDate=20240506;20240507\nPCall=" + callOf(a) +
                       "\nPWWLo=" + locatorOf(a) + "\nPSect=SINGLE\nPBand=145 MHz\n[QSORecords;1000]\n";
    for (int d = 1; d <= contactsPerEntry / 2; ++d)
        for (int b : {(a + d) % population, (a - d + population) % population}) {
            const unsigned pair = mix(static_cast<unsigned>(std::min(a, b)), static_cast<unsigned>(std::max(a, b)));
            int minute = static_cast<int>(pair % 1440);
            int received = static_cast<int>(mix(b, a) % 999) + 1;
            std::string call = callOf(b), locator = locatorOf(b);
            switch (mix(a, b) % 250) {
            case 0:
                received += 1;
                break;
            case 1:
                locator[5] = locator[5] == 'A' ? 'B' : 'A';
                break;
            case 2:
                call[2] = call[2] == '9' ? '8' : static_cast<char>(call[2] + 1);
                break;
            case 3:
                minute = (minute + 15) % 1440;
                break;
            case 4:
                continue;
            }
            char record[96];
            std::snprintf(record, sizeof record, "240506;%02d%02d;%s;1;59;%03d;59;%03d;;%s;;;;;\n", minute / 60,
                          minute % 60, call.c_str(), static_cast<int>(mix(a, b) % 999) + 1, received, locator.c_str());
            text += record;
        }
    return text + "[END;bench]\n";
}

void adjudicateGenerated(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    std::vector<std::string> texts;
    for (int a = 0; a < entries; ++a)
        texts.push_back(entryText(a));
    const AdjudicationRules rules = iaruRegion1Rules();
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        std::vector<Entry> read;
        read.reserve(texts.size());
        for (int a = 0; a < entries; ++a)
            read.push_back(readEdiEntry(callOf(a), texts[static_cast<std::size_t>(a)]));
        const Adjudication done = adjudicateEntries(std::move(read), rules);
        state.counters["held_MB"] = static_cast<double>(mallinfo2().uordblks - before) / 1e6;
        benchmark::DoNotOptimize(done.groups.size());
    }
    state.counters["contacts"] = static_cast<double>(entries) * contactsPerEntry;
}

} // namespace

BENCHMARK(adjudicateGenerated)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);
