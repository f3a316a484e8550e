/*
 * Names the files the program reads while a contest runs and tells whether a path is one of them.
 * The list is built anew on each call, so it follows the current profile and template setting.
 */
#include "exchange/working_set.h"

#include "config/ini_file.h"
#include "config/profile.h"
#include "log/contest.h"
#include "mults/reference_loaders.h"

#include <filesystem>

std::string coverSheetTemplateName(const contest& log)
{
    return getProfileString(log.profileSection, "template", "template.427");
}

std::vector<std::string> workingSetFiles(const contest& log)
{
    std::vector<std::string> names;
    // The open profile's own file name, and the default name only when there is none.
    names.push_back(profileFile() ? profileFile()->fileName : std::string("Contest.ini"));
    names.push_back(coverSheetTemplateName(log));
    for (const char* name : referenceFileNames)
        names.push_back(name);
    return names;
}

bool isWorkingSetFile(const contest& log, const std::string& path)
{
    for (const std::string& name : workingSetFiles(log)) {
        std::error_code ignored;
        // Compares the files themselves, not the spelling of their names. An error, such as a file
        // that does not exist, counts as no match instead of throwing.
        if (std::filesystem::equivalent(path, name, ignored))
            return true;
    }
    return false;
}
