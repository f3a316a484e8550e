#pragma once
// A new, empty contest file for one fuzz input, as the import creates it, removed afterwards;
// and the checks every import must hold whatever it read.

#include "exchange/import_driver.h"
#include "fuzz_support.h"
#include "log/contest.h"

#include <cstddef>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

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

    // The file's bytes, its contest closed.
    std::string closedBytes()
    {
        log.closeFile();
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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

// read(records, least) stores the same contest, with the same problems and notes, whether the
// records are read on a thread of their own (least 0) or stored as they are read.
inline void checkReadApart(const char* stem, const std::function<void(ImportRecords&, std::size_t)>& read)
{
    std::string made[2];
    for (int apart = 0; apart < 2; ++apart) {
        ImportTarget target(stem);
        {
            ImportRecords records(target.log);
            read(records, apart ? 0 : static_cast<std::size_t>(-1));
            for (const auto* list : {&records.problems(), &records.doubtful(), &records.notes()})
                for (const ImportProblem& problem : *list)
                    made[apart] += std::to_string(problem.where) + ": " + problem.text + "\n";
        }
        made[apart] += target.closedBytes();
    }
    fuzz::check(made[0] == made[1], "the records read apart make another contest or other messages");
}
