/*
 * Builds one folder for the process on first use, makes it the current directory and generates
 * contests there on demand, so that a bare file name is enough to open one. contestFile starts the
 * application if needed and calls generate for a size not yet made; later calls just return the
 * name. At exit the destructor stops the application, returns to the previous directory and only
 * then removes a temporary folder.
 */
#include "support/working_set.h"

#include "log/contest.h"
#include "session/contest_app.h"

#include <cstdlib>
#include <memory>
#include <random>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

WorkingSet& WorkingSet::instance()
{
    static WorkingSet set;
    return set;
}

WorkingSet::WorkingSet() : previous_(fs::current_path())
{
    if (const char* kept = std::getenv("TAVRIN_BENCH_DIR")) {
        dir_ = kept;
        fs::create_directories(dir_);
    } else {
        // mkdtemp writes the chosen name over the six X's in place, so it needs a writable string.
        std::string pattern = (fs::temp_directory_path() / "tavrin-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        dir_ = pattern;
        temporary_ = true;
    }
    for (const char* name : {"Contest.ini", "cty.dat", "cty.SYN", "district.CTL", "district.SYN"})
        fs::copy_file(fs::path(TAVRIN_SOURCE_DIR) / "data" / name, dir_ / name, fs::copy_options::overwrite_existing);
    fs::current_path(dir_);
}

WorkingSet::~WorkingSet()
{
    appStop();
    fs::current_path(previous_);
    if (temporary_)
        fs::remove_all(dir_);
}

std::string WorkingSet::contestFile(int n)
{
    if (!theApp && !appStart())
        throw std::runtime_error("start-up failed");
    const std::string name = "contest-" + std::to_string(n) + ".qzv";
    // A new size starts as false in the map. A file of that name left in a kept folder by an
    // earlier run is removed first, and the size is marked only once generate has returned.
    if (!generated_[n]) {
        fs::remove(dir_ / name);
        generate(name, n);
        generated_[n] = true;
    }
    return name;
}

// Realistic VHF contest traffic: mostly UK stations with their districts, some continental
// ones, portable designators and explicit prefixes, and a few repeated calls.
void WorkingSet::generate(const std::string& name, int n)
{
    // Repeated entries are weights: G is drawn about 3 times in 28.
    static const char* const prefixes[] = {"G",  "G",  "G",  "M",  "M",   "2E", "GW", "MW", "GM", "MM",
                                           "GI", "GD", "GJ", "GU", "F",   "DL", "PA", "ON", "EI", "OZ",
                                           "SM", "LA", "SP", "OK", "HB9", "OE", "I",  "EA"};
    static const char* const districts[] = {"KT", "SR", "LO", "EX", "HA", "CW", "GN", "HI", "AM", "IM", ""};
    // Seeding with the size gives each size its own repeatable sequence of draws.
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
            // Stored before a designator is added, so a repeat can come back in another form, such
            // as G4ABC first and G4ABC/P later.
            calls.push_back(call);
        }
        // The second draw is made only when the first fails: about 10 in 100 calls get /P, 3 in
        // 100 get F/, and none gets both.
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
        log->appendContact(*entry);
    }
    theApp->closeCurrent();
}
