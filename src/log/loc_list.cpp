/*
 * Keeps the square counts of each two-character locator field and finds them whatever the case.
 * findOrAdd builds a square only when find misses: the sorted vector owns it, and a two-letter
 * field is also entered in a pointer table. Both must change together, as find trusts the table
 * alone for letter pairs and scans the vector for other fields.
 */
#include "log/loc_list.h"

#include <algorithm>
#include <cctype>

namespace {

// The first two characters, as a NUL-terminated field holds them.
std::string_view fieldOf(std::string_view text)
{
    return leadingCharacters(text, 2);
}

// The place of a field of two letters in the table of letter pairs; -1 for any other field.
int letterSlot(std::string_view field)
{
    if (field.size() != 2)
        return -1;
    const int first = std::toupper(static_cast<unsigned char>(field[0])) - 'A';
    const int second = std::toupper(static_cast<unsigned char>(field[1])) - 'A';
    if (first < 0 || first >= 26 || second < 0 || second >= 26)
        return -1;
    // IO and io both give 8 * 26 + 14 = 222; ZZ gives the last slot, 675.
    return first * 26 + second;
}

} // namespace

std::string_view leadingCharacters(std::string_view text, std::size_t count)
{
    std::size_t length = 0;
    // The length test comes first, so a field filled to its end without a NUL is not read past.
    while (length < std::min(count, text.size()) && text[length] != '\0')
        ++length;
    return text.substr(0, length);
}

bool namesSquare(std::string_view firstFour)
{
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    return firstFour.size() == 4 && isDigit(firstFour[2]) && isDigit(firstFour[3]);
}

loc_square::loc_square(std::string_view fieldText)
{
    fieldText = fieldOf(fieldText);
    // At most two characters arrive, so the third byte stays the NUL that fieldText needs.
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
    if (const int slot = letterSlot(field); slot >= 0)
        return byLetters_[static_cast<std::size_t>(slot)];
    // Any other field: only its letters have a case to ignore.
    for (const auto& square : squares_) {
        const std::string_view key = square->fieldText();
        if (key.size() == field.size() && std::equal(key.begin(), key.end(), field.begin(), [](char a, char b) {
                return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
            }))
            return square.get();
    }
    return nullptr;
}

loc_square* loc_list::findOrAdd(std::string_view text)
{
    if (loc_square* square = find(text))
        return square;
    auto square = std::make_unique<loc_square>(text);
    // Done before the move below empties square. The stored pointer stays good when the vector
    // grows or shifts, since only the owning pointers move.
    if (const int slot = letterSlot(square->fieldText()); slot >= 0)
        byLetters_[static_cast<std::size_t>(slot)] = square.get();
    auto at = lowerBound(square->fieldText());
    return squares_.insert(at, std::move(square))->get();
}

void loc_list::clear()
{
    squares_.clear();
    // Without this, find would return pointers to destroyed squares.
    byLetters_.fill(nullptr);
}
