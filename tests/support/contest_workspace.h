#pragma once
// A working folder with a small, fixed working set (settings, reference files, cover-sheet
// template), the application started in it, and contest files written through the store as an
// import writes them, then opened read-only as the window opens them.

#include "support/temp_dir.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class contest;

// Every member has an initializer, so that a designated list names only those it sets.
struct Qso {
    std::string date = "14/12/03"; // dd/mm/yy
    std::string time = "12:00";    // hh:mm
    std::string call{};
    std::string loc{};
    std::string qth{};
    std::string comments{};
    std::uint16_t flags = 0;
    std::string serialSent{};
    std::string serialRcvd{};
    std::string rstSent = "59";
    std::string rstRcvd = "59";
    std::string op1 = "G4XYZ";
    std::string op2{};
    std::string mode = "J3E";
    int score = -1; // stored; a manual score keeps it
    std::string manualCountry{};
};

// Header values beyond the defaults of a new contest: set by the test.
using ContestSetup = std::function<void(contest&)>;

class ContestWorkspace {
public:
    // With projectData, the program's default working set of data/ (template.427 included)
    // instead of the small fixed one.
    explicit ContestWorkspace(bool projectData = false);
    ~ContestWorkspace();
    ContestWorkspace(const ContestWorkspace&) = delete;
    ContestWorkspace& operator=(const ContestWorkspace&) = delete;

    // Writes the contest file name (relative to the folder) with the contacts in order, their
    // sent serials numbered 1, 2, ... where not given. The application stays started.
    void write(const std::string& name, const ContestSetup& setup, const std::vector<Qso>& qsos);
    // Opens a contest file read-only; it becomes the current contest.
    contest& open(const std::string& name);
    // Shuts the application down early, so that a command can start it afresh in the folder.
    void stop();
    // The bytes of one export of the contest.
    static std::string exportText(contest& log, int kind, int* result = nullptr);

    TempDir dir;

private:
    ScopedWorkingDir cwd_;
    bool started_;
};

// The small working set's country file, with England, Wales, Scotland, Northern Ireland,
// France, Belgium and the Netherlands.
extern const char* const testCountryFile;
