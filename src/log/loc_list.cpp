#include "log/loc_list.h"

#include <algorithm>
#include <cctype>

namespace {

// The first two characters, as a NUL-terminated field holds them.
std::string_view fieldOf(std::string_view text)
{
    return text.substr(0, std::min<std::size_t>(2, text.find('\0')));
}

} // namespace

loc_square::loc_square(std::string_view fieldText)
{
    fieldText = fieldOf(fieldText);
    std::copy(fieldText.begin(), fieldText.end(), field);
}

std::vector<std::unique_ptr<loc_square>>::const_iterator loc_list::lowerBound(std::string_view field) const
{
    return std::lower_bound(
        squares_.begin(), squares_.end(), field,
        [](const std::unique_ptr<loc_square>& square, std::string_view key) { return square->fieldText() < key; });
}

loc_square* loc_list::find(std::string_view text) const
{
    const std::string_view field = fieldOf(text);
    // The list is ordered case-sensitively, so try each way of writing the field's letters.
    char variant[2] = {};
    const std::size_t n = field.size();
    for (int mask = 0; mask < (1 << n); ++mask) {
        bool distinct = true;
        for (std::size_t i = 0; i < n; ++i) {
            const unsigned char c = static_cast<unsigned char>(field[i]);
            const bool upper = (mask >> i) & 1;
            variant[i] = static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
            if (upper && std::toupper(c) == std::tolower(c))
                distinct = false; // the same text as the variant with this place lower-cased
        }
        if (!distinct)
            continue;
        const std::string_view key(variant, n);
        auto at = lowerBound(key);
        if (at != squares_.end() && (*at)->fieldText() == key)
            return at->get();
    }
    return nullptr;
}

loc_square* loc_list::findOrAdd(std::string_view text)
{
    if (loc_square* square = find(text))
        return square;
    auto square = std::make_unique<loc_square>(text);
    auto at = lowerBound(square->fieldText());
    return squares_.insert(at, std::move(square))->get();
}
