/*
 * Keeps a fixed table of paths and unlinks those in use when a handled signal ends the process.
 * Normal code changes the table under entriesLock, while the handler takes no lock and goes by
 * each entry's used flag.
 */
#include "base/signal_cleanup.h"

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>
#include <unistd.h>

namespace {

// Fixed storage: the handler may only read memory that nothing allocates or frees under it.
struct Entry {
    std::atomic<bool> used{false};
    char path[PATH_MAX] = {};
};

std::array<Entry, 16> entries;
std::mutex entriesLock;

void removeAndRaise(int signal)
{
    for (Entry& entry : entries)
        if (entry.used.load())
            ::unlink(entry.path);
    // With the default action back, the raised signal ends the process as if it had never been
    // handled.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

void installSignalCleanup()
{
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action {};
        action.sa_handler = removeAndRaise;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
    std::signal(SIGXFSZ, SIG_IGN);
}

void removeOnSignal(const std::string& path)
{
    if (path.size() >= PATH_MAX)
        return;
    std::lock_guard lock(entriesLock);
    for (Entry& entry : entries) {
        if (entry.used.load())
            continue;
        // The path is complete before the flag is set, as the handler may run between the two.
        std::memcpy(entry.path, path.c_str(), path.size() + 1);
        entry.used.store(true);
        return;
    }
}

void forgetOnSignal(const std::string& path)
{
    std::lock_guard lock(entriesLock);
    for (Entry& entry : entries)
        if (entry.used.load() && path == entry.path) {
            entry.used.store(false);
            return;
        }
}
