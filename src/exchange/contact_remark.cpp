/*
 * Builds remark text for a contact: fixed words picked by its flags, and a place cut shorter when
 * a comment follows it.
 */
#include "exchange/contact_remark.h"

#include "base/text.h"
#include "log/contacts.h"

std::string_view waiverWords(const contest_contact& contact)
{
    static constexpr std::string_view words[] = {"", "BackPacker ", "No district code ",
                                                 "BackPacker No district code "};
    // Backpacker adds 1 and a waived district 2, so both together pick words[3]; the table must
    // keep this order.
    return words[(contact.flags & cfBackpacker ? 1 : 0) + (contact.flags & cfDistrictWaived ? 2 : 0)];
}

void putPlaceAndComment(LineField& field, std::string_view place, std::string_view comments)
{
    const std::string_view comment = trimmedWindow(comments, 42);
    if (comment.empty())
        field << trimmedWindow(place, 42);
    else
        field << trimmedWindow(place, 20) << " | " << comment;
}
