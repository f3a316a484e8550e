#pragma once
// The RSGB log line of one contact, as the RSGB export writes it.

#include <string>

class contest_contact;

// Appends the line cut to width, built against the contact's contest (a comment record's line is
// 161 characters); nothing for a contact of no contest, a deleted contact and a local comment.
// Returns whether it did.
bool appendRsgbLine(const contest_contact& contact, std::string& out, int width);
