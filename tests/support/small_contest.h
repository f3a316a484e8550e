#pragma once
// A small contest of four stations that all worked each other once, every log agreeing, made
// into EDI entries; tests change one record to inject the fault they look for.

#include "exchange/adjudication/entry.h"

#include <string>
#include <vector>

struct SmallContact {
    int minute; // minutes after 14:00 on 6 May 2024
    std::string call;
    int sent;
    int received;
    std::string locator;
};

struct SmallLog {
    std::string call;
    std::string locator;
    std::string section = "SINGLE";
    std::vector<SmallContact> contacts;

    SmallContact& with(const std::string& other);
};

// G4AAA, G4BBB, G4CCC and G4DDD (in that order), each pair at its own time.
std::vector<SmallLog> smallContest();
// A log as the text of an EDI entry, claiming each contact's IARU points.
std::string ediText(const SmallLog& log, const std::string& band = "145 MHz");
std::vector<Entry> smallEntries(const std::vector<SmallLog>& logs);
