/*
 * Chooses the folder the program runs in and makes it the process's current directory. The current
 * folder is tried first, then the remembered one, and last the user's own data folder, which is
 * created and filled as needed. A failure comes back as text in the result, with the path left
 * empty.
 */
#include "session/working_folder.h"

#include "session/default_working_set.h"
#include "session/working_set_files.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

const char settingsFile[] = "Contest.ini";

bool holdsSettings(const fs::path& dir)
{
    // An error is dropped on purpose: a folder that cannot be examined counts as one without
    // settings.
    std::error_code error;
    return fs::is_regular_file(dir / settingsFile, error);
}

// The XDG rule: only an absolute path counts.
fs::path absoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return {};
    fs::path path(value);
    return path.is_absolute() ? path : fs::path();
}

WorkingFolder current()
{
    std::error_code error;
    return {fs::current_path(error), false, {}};
}

} // namespace

fs::path userWorkingFolder()
{
    fs::path data = absoluteFromEnvironment("XDG_DATA_HOME");
    if (data.empty()) {
        const fs::path home = absoluteFromEnvironment("HOME");
        if (home.empty())
            return {};
        data = home / ".local" / "share";
    }
    return data / "tavrin";
}

WorkingFolder settleWorkingFolder(const fs::path& remembered)
{
    if (holdsSettings("."))
        return current();
    if (!remembered.empty() && holdsSettings(remembered)) {
        // A remembered folder that cannot be entered is no failure; the search goes on to the
        // user's own folder.
        std::error_code error;
        fs::current_path(remembered, error);
        if (!error)
            return current();
    }
    const fs::path own = userWorkingFolder();
    if (own.empty())
        return {{}, false, "neither XDG_DATA_HOME nor HOME names a folder"};
    return useWorkingFolder(own);
}

WorkingFolder useWorkingFolder(const fs::path& dir)
{
    std::error_code error;
    fs::create_directories(dir, error);
    if (error)
        return {{}, false, dir.string() + ": " + error.message()};
    WorkingFolder folder;
    for (const EmbeddedFile& file : defaultWorkingSet()) {
        std::string reason;
        switch (putWorkingSetFile(dir, file, reason)) {
        case PutFile::written:
            folder.madeWorkingSet = true;
            break;
        case PutFile::failed:
            return {{}, false, (dir / file.name).string() + ": " + reason};
        case PutFile::kept:
            break;
        }
    }
    // Entered only once the files are in place, so an earlier failure leaves the current folder
    // unchanged.
    fs::current_path(dir, error);
    if (error)
        return {{}, false, dir.string() + ": " + error.message()};
    // Read back from the system, which gives an absolute path even when dir was relative.
    folder.path = current().path;
    return folder;
}
