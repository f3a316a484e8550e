/*
 * Looks up a verdict's published name by its enum value, so the names must stand in the order of
 * the enum.
 */
#include "exchange/adjudication/verdict.h"

#include <array>

std::string_view verdictName(Verdict verdict)
{
    static constexpr std::array<std::string_view, verdictCount> names{
        "confirmed",     "no log",         "unique",         "not in log", "busted call",
        "busted serial", "busted locator", "outside window", "duplicate",  "unchecked"};
    return names[static_cast<std::size_t>(verdict)];
}
