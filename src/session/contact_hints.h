#pragma once
// What a contact being typed would be in its contest, shown beside the typing: its country,
// its distance and bearing from the contest's locator, the earlier contact it would duplicate,
// and the multipliers it would bring. Worked out against the contest's last scoring pass, as
// scoring the contest with this contact in its place would give, without changing anything.

#include <string>
#include <vector>

class contest;
class contest_contact;

struct ContactHints {
    // "England (G)"; "unknown country" when the call finds none; empty when the call does not
    // parse (see callFault) or is empty.
    std::string country;
    std::string callFault;     // "not a callsign" for a call typed that does not parse; empty otherwise
    bool locatorValid = false; // the locator is a complete, valid one
    std::string locatorFault;  // "invalid locator" for one that is not empty and not valid
    bool hasDistance = false;  // both the contact's and the contest's locators are valid
    int km = 0;                // as the contest's scheme measures it
    int bearing = 0;           // whole degrees, as the grid shows it (the magnetic variation added)
    // "duplicate of 14:48 2E0VKQ 013": the earlier contact with the same base call; empty when
    // none (or the contact is a backpacker's).
    std::string duplicateOf;
    // Where districts count and the contact's country has districts: the district is none of
    // them ("unknown district KTX"); empty otherwise.
    std::string districtFault;
    // The multipliers the contact would bring, each as the grid names it: "new country F",
    // "new district KT", "new square IN88".
    std::vector<std::string> newMultipliers;
};

// The hints for draft as entry `entry` of the contest (an index of contactAt: the contact it
// would replace), or as a new contact after every other when entry is the blank entry's index
// or -1. The contest is scored, as every open contest is, and keeps its pass's duplicate index
// (without one no duplicate is found); it is only read. A comment gets no hints; a deleted or
// non-scoring contact gets its country, locator and distance, but duplicates nothing and brings
// nothing.
ContactHints contactHints(contest& log, const contest_contact& draft, int entry);
