// tavrin-example [PATH]: writes the example contest afresh (by default examples/144-trophy.qzv
// of the source tree), replacing the file that is there only once the new one is complete.

#include "example_contest.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    std::string path = argc > 1 ? argv[1] : std::string(TAVRIN_SOURCE_DIR) + "/examples/144-trophy.qzv";
    std::string fresh = path + ".new";
    std::error_code ignored;
    std::filesystem::remove(fresh, ignored);
    if (!writeExampleContest(fresh)) {
        std::filesystem::remove(fresh, ignored);
        return 1;
    }
    std::error_code renamed;
    std::filesystem::rename(fresh, path, renamed);
    if (renamed) {
        std::fprintf(stderr, "cannot replace %s: %s\n", path.c_str(), renamed.message().c_str());
        return 1;
    }
    std::printf("wrote %s\n", path.c_str());
    return 0;
}
