#pragma once
// The ADIF record of one contact, as the ADIF export writes it.

#include <string>

class log_contact;

// Appends the record without "<EOR>", built against the contact's contest; nothing for a contact
// of no contest, the blank entry, a deleted contact and a local comment. Returns whether it did.
bool appendAdifRecord(std::string& record, const log_contact& contact);
