#pragma once
// The files of the working set that the program reads while it runs a contest.

#include <string>
#include <vector>

class contest;

// The cover-sheet template the contest's RSGB log uses: "template" of its settings section.
std::string coverSheetTemplateName(const contest& log);

// "Contest.ini", the contest's cover-sheet template and the four reference files, by the
// names the program opens them with.
std::vector<std::string> workingSetFiles(const contest& log);

// True when path names one of workingSetFiles(log) (the same file by any name).
bool isWorkingSetFile(const contest& log, const std::string& path);
