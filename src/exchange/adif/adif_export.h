#pragma once
// The ADIF record of one contact, as the ADIF export writes it.

#include <string>

class log_contact;

// The record without "<EOR>", built against the contact's contest; empty for a contact of no
// contest, the blank entry, a deleted contact and a local comment.
std::string adifRecord(const log_contact& contact);
