#include "log/contest_file_probe.h"

#include "base/messages.h"
#include "log/contest.h"

#include <fcntl.h>
#include <sys/stat.h>

bool isContestFile(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    ContestContext bare;
    contest probe(bare);
    probe.fileHandle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (probe.fileHandle < 0)
        return false;
    // The header's own complaints are not the user's business here: the answer is.
    SilentMessageSink silent;
    ScopedMessageSink quiet(silent);
    return probe.readHeader();
}
