// Exporting generated contests of 600, 6,000 and 60,000 contacts in every text kind, scored
// against the real country file with thousands of locator squares worked. The time of each
// kind should grow linearly: 60,000 contacts at most 12 times 6,000 in the same run.

#include "base/input_file.h"
#include "base/messages.h"
#include "exchange/export_formats.h"
#include "log/contest.h"
#include "mults/reference_loaders.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path dataDir = fs::path(TAVRIN_SOURCE_DIR) / "data";

std::string dataFile(const char* name)
{
    std::string bytes;
    int error = 0;
    readInputFile((dataDir / name).string(), bytes, error);
    return bytes;
}

// A context of its own with the default reference lists, and the generated contests in it.
class ExportApp {
public:
    static ExportApp& instance()
    {
        static ExportApp app;
        return app;
    }

    // A scored contest of n contacts, generated on first use.
    contest& contestOf(int n)
    {
        std::unique_ptr<contest>& log = contests_[n];
        if (!log)
            log = generate(n);
        return *log;
    }

    ContestContext context;

private:
    ExportApp()
    {
        readCountryFile(dataFile("cty.dat"), context);
        readCountrySynonymFile(dataFile("cty.SYN"), context);
        readDistrictFile(dataFile("district.CTL"), context);
        readDistrictSynonymFile(dataFile("district.SYN"), context);
    }

    std::unique_ptr<contest> generate(int n)
    {
        static const char* const prefixes[] = {"G", "G", "G", "GW", "GM", "GI", "F", "PA", "ON", "DL", "OK", "OZ"};
        static const char* const districtCodes[] = {"OX", "BS", "SO", "KT", "EX", "LO", "WI", "HA", "DV", "GL"};
        auto log = std::make_unique<contest>(context);
        log->contestName = "Benchmark";
        log->band = "144";
        log->myCall = "G4TVR";
        log->myLocator.loc = "JO00AA";
        log->countryMult = log->districtMult = log->locatorMult = true;
        log->setHome();
        for (int i = 1; i <= n; ++i) {
            int station = i % 50 == 0 ? i - 7 : i; // every fiftieth contact is a duplicate
            auto* entry = new log_contact(*log);
            std::string prefix = prefixes[station % 12];
            std::string call = prefix + char('0' + station % 10) + char('A' + station / 10 % 26) +
                               char('A' + station / 260 % 26) + char('A' + station / 6760 % 26);
            entry->setCall(call);
            // Fields I-L by J-O and every square in them: 1,600 squares.
            int square = station % 1600;
            entry->locValue.loc =
                std::string{char('I' + square / 400), char('J' + square / 100 % 4), char('0' + square / 10 % 10),
                            char('0' + square % 10),  char('A' + station % 24),     char('A' + station / 24 % 24)};
            entry->qth = prefix == "G" ? districtCodes[station % 10] : "Somewhere";
            entry->serialSent = std::to_string(i);
            entry->serialRcvd = std::to_string(station % 997 + 1);
            entry->comments = i % 5 == 0 ? "QSB" : "";
            entry->when.setDate("03/05/25", true);
            entry->when.setTime("14:00", true);
            entry->blockNo = i;
            entry->key = keyOfBlock(i);
            log->contacts.insert(entry);
            log->maxSerialSent = i;
        }
        auto* blank = new log_contact(*log, true);
        log->contacts.insert(blank);
        log->startRescore();
        return log;
    }

    std::map<int, std::unique_ptr<contest>> contests_;
};

void BM_Export(benchmark::State& state)
{
    SilentMessageSink sink;
    ScopedMessageSink scope(sink);
    ExportApp& exports = ExportApp::instance();
    // The cover sheet is read from the current folder.
    fs::path previousDir = fs::current_path();
    fs::current_path(dataDir);
    int n = int(state.range(0));
    contest& log = exports.contestOf(n);
    int handle = ::open("/dev/null", O_WRONLY);
    for (auto _ : state)
        benchmark::DoNotOptimize(exportLog(log, handle, int(state.range(1))));
    ::close(handle);
    state.SetItemsProcessed(state.iterations() * n);
    fs::current_path(previousDir);
}

} // namespace

// The sizes of one kind run one after the other, so that a change in the machine's load
// between them skews the ratios as little as it can.
BENCHMARK(BM_Export)
    ->ArgNames({"contacts", "kind"})
    ->ArgsProduct({{600, 6000, 60000},
                   {ekListing, ekPrintListing, ekRsgbLog, ekSummary, ekMultiplierLists, ekAdif, ekEdi}})
    ->Unit(benchmark::kMillisecond);
