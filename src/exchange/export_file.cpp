#include "base/messages.h"
#include "exchange/export_formats.h"
#include "log/contest.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

bool exportToFile(contest& log, const std::string& path, int kind)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && !(status.st_mode & S_IWUSR)) {
        showMessage("File is Read Only");
        return false;
    }
    // Creating the export would empty the log it is made from.
    std::error_code ignored;
    if (!log.fileName.empty() && std::filesystem::equivalent(path, log.fileName, ignored)) {
        showMessage("Cannot export a contest onto its own file");
        return false;
    }
    int handle = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0666);
    if (handle < 0) {
        showMessage(std::string("Failed to create export file") + ": " + std::strerror(errno) + "\n");
        return false;
    }
    int result = exportLog(log, handle, kind);
    ::close(handle);
    if (result == -1) {
        ::unlink(path.c_str());
        return false;
    }
    return true;
}
