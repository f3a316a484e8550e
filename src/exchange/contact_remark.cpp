/*
 * Turns a contact's flags, texts and locator into pieces of an output line. Place and comment
 * share one trimming helper and go straight into the field; the locator is put at a column and its
 * width in cells returned.
 */
#include "exchange/contact_remark.h"

#include "base/text.h"
#include "log/contacts.h"

std::string_view waiverWords(const contest_contact& contact)
{
    static constexpr std::string_view words[] = {"", "BackPacker ", "No district code ",
                                                 "BackPacker No district code "};
    // The two flags make an index from 0 to 3: both set give 1 + 2 = 3, the joined words, so the
    // table's order must stay.
    return words[(contact.flags & cfBackpacker ? 1 : 0) + (contact.flags & cfDistrictWaived ? 2 : 0)];
}

namespace {

// trimmedWindow's window of a text that holds no NUL: its first maxLen characters without the
// spaces around them.
std::string_view spaceTrimmed(std::string_view text, std::size_t maxLen)
{
    // Cutting comes before trimming, so leading spaces use up width: with maxLen 20, three of them
    // leave at most 17 characters.
    text = text.substr(0, maxLen);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

void putPlaceAndComment(LineField& field, std::string_view place, std::string_view comments)
{
    const std::string_view comment = spaceTrimmed(comments, 42);
    if (comment.empty())
        field << spaceTrimmed(place, 42);
    else
        field << spaceTrimmed(place, 20) << " | " << comment;
}

std::size_t putLocator(ColumnLine& line, std::size_t column, const contest_contact& contact, bool microwave)
{
    if (microwave) {
        line.put<8>(column, contact.locValue.loc);
        return 8;
    }
    line.put<6>(column, contact.locValue.loc);
    return 6;
}
