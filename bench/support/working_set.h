#pragma once
// A working folder with the program's default settings and reference files, and generated
// contests in it; the process works in it from first use on. TAVRIN_BENCH_DIR names a folder to
// build it in and keep; without it a temporary folder is used and removed at exit.

#include <filesystem>
#include <map>
#include <string>

class WorkingSet {
public:
    static WorkingSet& instance();

    // The file name (in the working folder) of a contest with n contacts, generated on first use.
    // The application is started for the generation and left running.
    std::string contestFile(int n);

    WorkingSet(const WorkingSet&) = delete;
    WorkingSet& operator=(const WorkingSet&) = delete;
    ~WorkingSet();

private:
    WorkingSet();
    static void generate(const std::string& name, int n);

    std::filesystem::path previous_;
    std::filesystem::path dir_;
    bool temporary_ = false;
    std::map<int, bool> generated_;
};
