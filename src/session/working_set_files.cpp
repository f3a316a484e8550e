/*
 * Writes one built-in file byte for byte into a folder, unless a file of that name is there
 * already.
 */
#include "session/working_set_files.h"

#include "session/default_working_set.h"

#include <cerrno>
#include <cstring>
#include <fstream>

PutFile putWorkingSetFile(const std::filesystem::path& dir, const EmbeddedFile& file, std::string& reason)
{
    const std::filesystem::path path = dir / file.name;
    std::error_code error;
    if (std::filesystem::exists(path, error))
        return PutFile::kept;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out)
        out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
    // Closing flushes the buffer, so a full disk may show only here; the stream is tested again
    // afterwards.
    if (out)
        out.close();
    if (out)
        return PutFile::written;
    reason = std::strerror(errno);
    std::filesystem::remove(path, error);
    return PutFile::failed;
}
