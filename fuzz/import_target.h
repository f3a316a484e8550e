#pragma once
// A new, empty contest file for one fuzz input, as the import creates it, removed afterwards;
// and the checks every import must hold whatever it read.

#include "exchange/import_driver.h"
#include "fuzz_support.h"
#include "log/contest.h"

class ImportTarget {
public:
    explicit ImportTarget(const char* stem) : path_(fuzz::tempPath(stem, ".QZV").string())
    {
        fuzz::quietMessages();
        unlink(path_.c_str());
        fuzz::check(log.open(path_, true, -1), "cannot create the contest file");
        log.myLocator.loc = "IO81QL";
        log.setHome();
    }
    ~ImportTarget() { fuzz::removeContestFile(path_); }

    // The bytes through the import driver as an import of format reads them.
    void import(const ImportFormat& format, std::string_view bytes) { importRecords(format, bytes, path_, log); }

    // Contacts numbered 1, 2, 3 ... in order, the blank entry last, and the file opens again
    // with the same number of contacts.
    void check()
    {
        int expected = 1;
        for (int i = 0; i + 1 < log.contactTotal(); ++i)
            fuzz::check(log.contactAt(i)->blockNo == expected++, "contacts not numbered in order");
        fuzz::check(log.contactAt(log.contactTotal() - 1)->isBlank(), "the blank entry is not last");
        contest again(context());
        again.readOnly = true;
        fuzz::check(again.open(path_, false, -1) && again.contactTotal() == log.contactTotal(),
                    "the new file does not open with its contacts");
    }

    static ContestContext& context()
    {
        static ContestContext bare;
        return bare;
    }
    contest log{context()};
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
