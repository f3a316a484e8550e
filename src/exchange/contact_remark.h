#pragma once
// The pieces of a contact's remark that the print listing and the RSGB log share.

#include "exchange/line_field.h"

#include <string_view>

class contest_contact;

// "BackPacker " and "No district code " for the contact's waivers, in this order, or "".
std::string_view waiverWords(const contest_contact& contact);
// The place (at most 42 characters without a comment, else 20) and " | " and the comment (at
// most 42), each trimmed; the place alone when there is no comment. Neither text holds a NUL:
// each is cut at its own first.
void putPlaceAndComment(LineField& field, std::string_view place, std::string_view comments);
