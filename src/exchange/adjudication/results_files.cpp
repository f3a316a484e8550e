/*
 * Puts the results into a folder in the chosen format. The folder is made first, then each text is
 * built in memory and handed to writeOne, which shows a message on failure. The first failure ends
 * the run with false, and files written before it stay in place.
 */
#include "exchange/adjudication/results_files.h"

#include "base/messages.h"
#include "base/safe_file.h"
#include "exchange/adjudication/adjudication.h"
#include "exchange/adjudication/results_text.h"
#include "exchange/adjudication/standings.h"

#include <filesystem>

namespace {

bool writeOne(const std::string& folder, const std::string& name, const std::string& text)
{
    const std::string path = (std::filesystem::path(folder) / name).string();
    int error = 0;
    if (writeFileSafely(path, text, error))
        return true;
    showMessage(failedWriteText(path, error));
    return false;
}

} // namespace

bool writeResults(const Adjudication& done, const AdjudicationRules& rules, const std::string& folder,
                  ResultsFormat format)
{
    std::error_code error;
    // The overload with an error code reports failure without throwing; a folder that already
    // exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        showMessage("Failed to make the folder " + folder + ": " + error.message());
        return false;
    }
    if (format == ResultsFormat::json)
        return writeOne(folder, "results.json", resultsJson(done, rules));
    if (!writeOne(folder, "results.csv", resultsCsv(done, rules)) ||
        !writeOne(folder, "results.html", resultsHtml(done, rules)))
        return false;
    // With more than one group the same call may enter in several, so report names then carry the
    // band.
    const bool severalGroups = done.groups.size() > 1;
    for (const AdjudicatedGroup& group : done.groups)
        for (std::size_t m = 0; m < group.group.entries.size(); ++m) {
            const Entry& entry = done.entries[group.group.entries[m]];
            if (!writeOne(folder, reportName(entry, severalGroups) + ".txt", entryReport(done, group, m)))
                return false;
        }
    return true;
}
