/*
 * Generates four agreeing logs and turns them into EDI entries. smallContest() pairs the stations,
 * ediText() writes one log as text, and smallEntries() reads those texts back through the EDI
 * reader. A test that wants a fault edits a log between the first step and the last.
 */
#include "support/small_contest.h"

#include "base/locator.h"
#include "exchange/adjudication/entry_reader.h"
#include "geo/iaru_distance.h"

#include <cstdio>
#include <stdexcept>

// Returns the log's own contact, so changing it changes the text made later; a mistyped call
// throws instead of yielding a dummy.
SmallContact& SmallLog::with(const std::string& other)
{
    for (SmallContact& c : contacts)
        if (c.call == other)
            return c;
    throw std::logic_error("no contact with " + other);
}

std::vector<SmallLog> smallContest()
{
    std::vector<SmallLog> logs = {
        {"G4AAA", "IO91WM", "SINGLE", {}},
        {"G4BBB", "IO92AA", "SINGLE", {}},
        {"G4CCC", "JO01AA", "MULTI", {}},
        {"G4DDD", "IO80AA", "SINGLE", {}},
    };
    int minute = 0;
    // Each pair once, 20 minutes apart: six contacts, at minutes 0 to 100.
    for (std::size_t a = 0; a < logs.size(); ++a)
        for (std::size_t b = a + 1; b < logs.size(); ++b, minute += 20) {
            // Both serials are taken before either list grows, as both records need them: at
            // minute 40 G4AAA sends 3 and G4DDD sends 1.
            const int serialA = static_cast<int>(logs[a].contacts.size()) + 1;
            const int serialB = static_cast<int>(logs[b].contacts.size()) + 1;
            logs[a].contacts.push_back({minute, logs[b].call, serialA, serialB, logs[b].locator});
            logs[b].contacts.push_back({minute, logs[a].call, serialB, serialA, logs[a].locator});
        }
    return logs;
}

std::string ediText(const SmallLog& log, const std::string& band)
{
    std::string text = "[REG1TEST;1]\r\nTName=Test Contest\r\nTDate=20240506;20240506\r\nPCall=" + log.call +
                       "\r\nPWWLo=" + log.locator + "\r\nPSect=" + log.section + "\r\nPBand=" + band +
                       "\r\n[QSORecords;" + std::to_string(log.contacts.size()) + "]\r\n";
    double homeLon, homeLat;
    locToLatLong(log.locator, homeLon, homeLat);
    for (const SmallContact& c : log.contacts) {
        double lon, lat;
        // A locator that cannot be read claims 0 points, so a test may blank or spoil one.
        const int points =
            locToLatLong(c.locator, lon, lat) == LOC_OK ? iaruPoints(iaruDistanceKm(homeLon, homeLat, lon, lat)) : 0;
        // Minute 80 becomes 15:20.
        const int hour = 14 + c.minute / 60;
        char record[160];
        std::snprintf(record, sizeof record, "240506;%02d%02d;%s;1;59;%03d;59;%03d;;%s;%d;;;;\r\n", hour % 24,
                      c.minute % 60, c.call.c_str(), c.sent, c.received, c.locator.c_str(), points);
        text += record;
    }
    return text + "[END;test]\r\n";
}

std::vector<Entry> smallEntries(const std::vector<SmallLog>& logs)
{
    std::vector<Entry> entries;
    for (const SmallLog& log : logs)
        entries.push_back(readEdiEntry(log.call + ".edi", ediText(log)));
    return entries;
}
