/*
 * Creates the file once dir_ exists and closes it before dir_ is removed.
 */
#include "support/output_file.h"

#include <fcntl.h>
#include <unistd.h>

OutputFile::OutputFile() : handle_(::open(path().c_str(), O_RDWR | O_CREAT | O_TRUNC, 0666))
{
}

OutputFile::~OutputFile()
{
    if (handle_ >= 0)
        ::close(handle_);
}
