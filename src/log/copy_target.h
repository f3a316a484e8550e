#pragma once
// A second contest file that a contest is copied into (the contest-file export), and the rule
// that picks the contacts it takes.

class log_contact;

// The copy target's state. Lives on the exporter's stack.
struct QZVParams {
    QZVParams(int targetHandle, int first, int last) : firstSerial(first), lastSerial(last), handle(targetHandle) {}

    int firstSerial = 0;         // serial to start copying at; 0 = from the first entry
    int lastSerial = 0;          // serial to stop copying at
    int written = 0;             // contacts copied so far (the target header's count)
    int nextBlock = 1;           // block number of the next copied contact
    int handle = -1;             // descriptor of the target file
    bool writeHeaderNow = false; // writeHeader(target) writes only while this is set
    bool inRange = false;        // the first serial has been met
    bool useOwnFile = false;     // a save with this target saves into the contest's own file
};

// Copies contact into the target when its serial lies in the params' range; true once the
// last serial is reached (stop copying).
bool saveIfSelected(log_contact& contact, QZVParams& params);
