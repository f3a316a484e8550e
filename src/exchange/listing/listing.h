#pragma once
// The print listing line of one contact, as the paged listing writes it.

#include <string>

class contest_contact;

// Appends the line cut to width, built against the contact's contest; nothing for a contact of
// no contest, a deleted contact and a local comment. Returns the points it adds to the page
// subtotal.
int appendListingLine(const contest_contact& contact, std::string& out, int width);
