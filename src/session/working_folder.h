#pragma once
// The folder the program works in: its settings "Contest.ini", the reference files and the
// cover-sheet template are read from there by their bare names. A Contest.ini in the current
// folder always wins; a program started elsewhere (from a desktop menu, a file manager) works in
// a folder of its user's own, which gets the default working set the first time.

#include <filesystem>
#include <string>

struct WorkingFolder {
    std::filesystem::path path;  // the folder now current; empty when none could be made
    bool madeWorkingSet = false; // files of the default working set were written into it
    std::string error;           // why no folder could be used
};

// $XDG_DATA_HOME/tavrin, or ~/.local/share/tavrin when XDG_DATA_HOME is unset or relative.
std::filesystem::path userWorkingFolder();

// Makes the working folder current: the current folder when it holds Contest.ini, else
// `remembered` when that holds one, else userWorkingFolder(), made and given the default
// working set where missing.
WorkingFolder settleWorkingFolder(const std::filesystem::path& remembered);

// Makes dir the current folder, putting the files of the default working set it lacks into it.
WorkingFolder useWorkingFolder(const std::filesystem::path& dir);
