#pragma once
// The locator squares worked in a scoring pass: one loc_square per locator field (the first two
// characters of a locator, as first typed), with a count per square of the field.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// Up to count characters of a NUL-terminated field, as far as its NUL; nothing after them is
// read, so the text may be the field's whole room.
std::string_view leadingCharacters(std::string_view text, std::size_t count);
// Whether the first four characters of a locator (its leadingCharacters of 4) name a square that
// a scoring pass counts: the third and fourth are digits. The field's characters are not looked at.
bool namesSquare(std::string_view firstFour);

class loc_square {
public:
    explicit loc_square(std::string_view fieldText);

    char field[3] = {}; // the field as first typed, NUL-terminated
    // Contacts counted per square digit pair (first digit, second digit); saturates at 255.
    std::uint8_t counts[10][10] = {};

    std::string_view fieldText() const { return field; }
};

// Owns its squares, kept in order of their fields compared case-sensitively; a field is found
// whatever the case it is asked for in. No two fields differ only in case.
class loc_list {
public:
    // The square of a field (the first two characters of the text), ignoring case; null when none.
    loc_square* find(std::string_view text) const;
    // As find, making an empty square for the field when there is none.
    loc_square* findOrAdd(std::string_view text);

    std::size_t size() const { return squares_.size(); }
    bool empty() const { return squares_.empty(); }
    loc_square* operator[](std::size_t i) const { return squares_[i].get(); }
    void clear();

private:
    std::vector<std::unique_ptr<loc_square>>::const_iterator lowerBound(std::string_view field) const;

    std::vector<std::unique_ptr<loc_square>> squares_;
    // Fields of two letters, the usual case, by their letters upper-cased: scoring finds every
    // contact's field without a search.
    std::array<loc_square*, 26 * 26> byLetters_{};
};
