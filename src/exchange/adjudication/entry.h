#pragma once
// One contest entry as adjudication sees it: the station, its band and contest, and its
// contacts reduced to what is compared between logs. Each contact keeps where its record lies in
// the entry's text, so a report can quote the line as the entrant wrote it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct EntryContact {
    std::string call;             // upper case, trimmed
    std::string locator;          // the worked station's, upper case; empty when none was logged
    long minute = -1;             // minutes since 1 January 2000 (UTC); -1 when the date or time is unreadable
    int sentSerial = -1;          // -1 when not a number
    int rcvdSerial = -1;          // -1 when not a number
    int claimedPoints = -1;       // the points the entry claims; -1 when none are given
    bool markedDuplicate = false; // the entry itself marks the record a duplicate
    int line = 0;                 // the record's line in the entry's file, from 1
    std::uint32_t textStart = 0, textLength = 0; // the record in Entry::text
};

struct Entry {
    std::string path;                   // the file read
    std::string call;                   // PCall, upper case
    std::string locator;                // PWWLo, upper case
    std::string band;                   // a contest band text ("144", "432", "1296" ...) or the header's own words
    std::string contestName;            // TName as written
    std::string firstDate;              // the first day of TDate, yyyymmdd; empty when not given
    std::string section;                // PSect, upper case, trimmed
    long long claimedScore = -1;        // CToSc; else the sum of the claimed points; -1 when neither
    std::vector<EntryContact> contacts; // in the entry's order
    std::string text;                   // what the records are quoted from

    std::string_view recordText(const EntryContact& contact) const
    {
        return std::string_view(text).substr(contact.textStart, contact.textLength);
    }
};

// Minutes since 1 January 2000 of a date yyyymmdd (or yymmdd, the century 20) and a time hhmm;
// -1 when either is not such digits or names no real day and minute.
long minuteOf(std::string_view date, std::string_view time);
// The time of a minute as "yyyy-mm-dd hh:mm".
std::string minuteText(long minute);
