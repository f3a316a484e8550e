#pragma once
// Files that must not outlive an interrupted run: temporary files a write has not yet put in
// place. SIGINT, SIGTERM and SIGHUP remove them before the process ends as the signal says.

#include <string>

// Installs the handlers, and ignores SIGXFSZ so that a file-size limit makes a write fail
// with EFBIG, which the writer reports, instead of killing the process without a word.
void installSignalCleanup();

// Removes path if a handled signal arrives before forgetOnSignal(path). A few paths at a time.
void removeOnSignal(const std::string& path);
void forgetOnSignal(const std::string& path);
