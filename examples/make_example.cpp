// tavrin-example [PATH]: writes the example contest afresh (by default examples/144-trophy.qzv
// of the source tree), replacing the file that is there.

#include "example_contest.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    std::string path = argc > 1 ? argv[1] : std::string(TAVRIN_SOURCE_DIR) + "/examples/144-trophy.qzv";
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (!writeExampleContest(path))
        return 1;
    std::printf("wrote %s\n", path.c_str());
    return 0;
}
