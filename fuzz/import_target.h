#pragma once
// A new, empty contest file for one fuzz input, as the import creates it, removed afterwards;
// and the checks every import must hold whatever it read.

#include "log/contest.h"
#include "silent_sink.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

class ImportTarget {
public:
    explicit ImportTarget(const char* stem)
        : path_("/tmp/" + std::string(stem) + "_" + std::to_string(getpid()) + ".QZV")
    {
        static SilentSink sink;
        static ScopedMessageSink scope(sink);
        unlink(path_.c_str());
        if (!log.open(path_, true, -1))
            std::abort();
        log.myLocator.loc = "IO81QL";
        log.setHome();
    }
    ~ImportTarget() { unlink(path_.c_str()); }

    // Contacts numbered 1, 2, 3 ... in order, the blank entry last, and the file opens again
    // with the same number of contacts.
    void check()
    {
        int expected = 1;
        for (int i = 0; i + 1 < log.contactTotal(); ++i)
            if (log.contactAt(i)->blockNo != expected++)
                fail("contacts not numbered in order");
        if (!log.contactAt(log.contactTotal() - 1)->isBlank())
            fail("the blank entry is not last");
        contest again(context());
        again.readOnly = true;
        if (!again.open(path_, false, -1) || again.contactTotal() != log.contactTotal())
            fail("the new file does not open with its contacts");
    }

    static ContestContext& context()
    {
        static ContestContext bare;
        return bare;
    }
    contest log{context()};
    const std::string& path() const { return path_; }

private:
    static void fail(const char* what)
    {
        std::fprintf(stderr, "import: %s\n", what);
        std::abort();
    }

    std::string path_;
};
