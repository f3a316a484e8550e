/*
 * Runs the caller's reader on a fresh contest file, then gathers the driver's lists as text and
 * the file's bytes into one comparable value.
 */
#include "support/stored_import.h"

#include "exchange/import_driver.h"
#include "support/new_contest.h"

namespace {

std::vector<std::string> listed(const std::vector<ImportProblem>& problems)
{
    std::vector<std::string> texts;
    for (const ImportProblem& problem : problems)
        texts.push_back(std::to_string(problem.where) + ": " + problem.text);
    return texts;
}

} // namespace

StoredImport storedImport(const std::function<void(ImportRecords&)>& read)
{
    NewContestFile target;
    StoredImport out;
    {
        // The inner block destroys records before the log it was built on is closed.
        ImportRecords records(target.log);
        read(records);
        out.problems = listed(records.problems());
        out.doubtful = listed(records.doubtful());
        out.notes = listed(records.notes());
        out.leftOutWhenFull = records.leftOutWhenFull();
    }
    // The file is closed first, then read back by name.
    target.log.closeFile();
    out.file = target.dir.read("new.QZV");
    return out;
}
