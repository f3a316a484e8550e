#include "log/contest_file_writer.h"

#include "base/messages.h"

#include <cstring>

ContestFileWriter::ContestFileWriter(const std::string& target) : file_(target)
{
}

bool ContestFileWriter::begin()
{
    if (!lock_.take(file_.path(), LockKind::exclusive)) {
        showMessage(lock_.busy() ? beingWrittenText(file_.path())
                                 : "Cannot write " + file_.path() + ": " + std::strerror(lock_.error()));
        return false;
    }
    if (!file_.reserveName()) {
        showMessage("Cannot write " + file_.path() + ": " + file_.reason());
        lock_.release();
        return false;
    }
    return true;
}

bool ContestFileWriter::commit()
{
    bool committed = file_.commit();
    if (!committed)
        showMessage(failedWriteText(file_.path(), file_.error()));
    lock_.release();
    return committed;
}

void ContestFileWriter::abandon()
{
    file_.abandon();
    lock_.release();
}
