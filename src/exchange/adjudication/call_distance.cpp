/*
 * Counts the fewest inserted, deleted or replaced characters that turn one text into the other,
 * letter case included, and answers limit + 1 once the count must exceed limit.
 */
#include "exchange/adjudication/call_distance.h"

#include <algorithm>
#include <array>
#include <cstdlib>

int callDistance(std::string_view a, std::string_view b, int limit)
{
    const int beyond = limit + 1;
    if (std::abs(static_cast<int>(a.size()) - static_cast<int>(b.size())) > limit)
        return beyond;
    // Calls are short; longer texts are no calls and count as far apart.
    constexpr std::size_t longest = 31;
    if (b.size() > longest || a.size() > longest)
        return beyond;
    std::array<int, longest + 1> row{};
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Keeps the previous row's value at j - 1, which the single row has already overwritten
        // when it is needed.
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        int best = row[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
            best = std::min(best, row[j]);
        }
        // Later rows cannot fall below this row's minimum, so the result is settled.
        if (best > limit)
            return beyond;
    }
    return std::min(row[b.size()], beyond);
}
