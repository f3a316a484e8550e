#pragma once
// What adjudication decides about one contact, and why.

#include <string>
#include <string_view>

enum class Verdict {
    confirmed,     // the other log holds the same contact
    noLog,         // the other station sent no log; counted
    unique,        // the call is in no other entry at all; counted or not by the rules
    notInLog,      // the other log has no such contact
    bustedCall,    // the call was miscopied: a station one or two characters off logged us then
    bustedSerial,  // the serial received differs from the one the other log sent
    bustedLocator, // the locator logged differs from the other station's own
    outsideWindow, // the other log has the contact, but too far off in time
    duplicate,     // the same station worked again on the band
    unchecked,     // no readable date or time: nothing to match it by
};

constexpr int verdictCount = 10;

// The verdict's name in results: "confirmed", "not in log", "busted call" ...
std::string_view verdictName(Verdict verdict);

struct ContactVerdict {
    Verdict verdict = Verdict::unchecked;
    std::string reason;    // for the entrant: what the other log shows; empty when confirmed
    int otherEntry = -1;   // the group's entry whose log was compared; -1 when none
    int otherContact = -1; // that entry's contact compared; -1 when none
};
