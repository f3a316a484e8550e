#include "base/messages.h"
#include "base/safe_file.h"
#include "exchange/export_formats.h"
#include "exchange/working_set.h"
#include "log/contest.h"
#include "log/contest_file_writer.h"

#include <filesystem>

namespace {

bool sameFile(const std::string& a, const std::string& b)
{
    std::error_code ignored;
    return !b.empty() && std::filesystem::equivalent(a, b, ignored);
}

// Exporting onto a file the program reads would destroy the contest or the working set.
bool refuseReadFile(const contest& log, const std::string& path)
{
    if (sameFile(path, log.fileName)) {
        showMessage("Cannot export a contest onto its own file");
        return true;
    }
    if (isWorkingSetFile(log, path)) {
        showMessage("Cannot export onto a file the program reads: " + path);
        return true;
    }
    return false;
}

// A copy of the contest is a contest file, made as every one is, with the station details kept
// beside the contest taken along.
bool exportContestCopy(contest& log, const std::string& path)
{
    ContestFileWriter writer(path);
    std::error_code ignored;
    if (std::filesystem::exists(stationDetailsPath(log.fileName), ignored) || log.station != StationDetails{})
        writer.keepDetails(log.station);
    return writer.build([&log](int handle) { return exportLog(log, handle, ekContestCopy) == 0; });
}

} // namespace

bool refuseExportTarget(const contest& log, const std::string& path)
{
    if (isReadOnlyFile(path)) {
        showMessage("File is Read Only");
        return true;
    }
    return refuseReadFile(log, path);
}

bool exportToFile(contest& log, const std::string& path, int kind)
{
    if (refuseExportTarget(log, path))
        return false;
    if (kind == ekContestCopy)
        return exportContestCopy(log, path);
    SafeFile file(path);
    if (!file.open()) {
        showMessage("Failed to create export file " + path + ": " + file.reason() + "\n");
        return false;
    }
    if (exportLog(log, file.handle(), kind) == -1)
        return false; // the writer has said why; the file is abandoned
    if (!file.commit()) {
        showMessage(failedWriteText(path, file.error()));
        return false;
    }
    return true;
}
