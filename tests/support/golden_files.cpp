/*
 * Decides from two environment variables; CI counts as unset when empty or exactly "false".
 */
#include "support/golden_files.h"

#include <cstdlib>
#include <string_view>

bool updatingGoldenFiles()
{
    const char* ci = std::getenv("CI");
    const bool underCi = ci && *ci && std::string_view(ci) != "false";
    return std::getenv("TAVRIN_UPDATE_GOLDEN") && !underCi;
}
