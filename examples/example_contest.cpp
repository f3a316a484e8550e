/*
 * Derives each contact from its number by plain arithmetic, with no clock or random source, so the
 * contents come out the same on each run. writeExampleContest stores the settings first, then
 * appends the entries in order; setContact fills an entry from stationFor and then overrides a few
 * chosen numbers by hand.
 */
#include "example_contest.h"

#include "log/contest.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Where the stations worked are: callsign prefix, locator square, and the district code for UK
// stations (a place name elsewhere).
struct Area {
    const char* prefix;
    const char* square;
    const char* qth;
};

constexpr Area areas[] = {
    {"G", "IO91", "OX"},    {"G", "JO02", "SK"},  {"G", "IO92", "NH"},  {"G", "IO81", "BS"},
    {"GW", "IO81", "GT"},   {"G", "IO91", "HT"},  {"G", "IO83", "LA"},  {"F", "IN98", "Rennes"},
    {"G", "IO90", "HA"},    {"M", "IO93", "NT"},  {"G", "IO80", "DO"},  {"PA", "JO21", "Utrecht"},
    {"G", "IO92", "WA"},    {"GW", "IO82", "PW"}, {"G", "JO01", "EX"},  {"G", "IO70", "CO"},
    {"ON", "JO10", "Gent"}, {"G", "IO91", "BK"},  {"M", "IO93", "DB"},  {"GI", "IO64", "AM"},
    {"G", "IO82", "WO"},    {"GM", "IO85", "LN"}, {"G", "IO91", "LO"},  {"F", "JN19", "Paris"},
    {"G", "IO90", "WS"},    {"M", "IO81", "WI"},  {"G", "IO94", "NY"},  {"DL", "JO31", "Hagen"},
    {"G", "IO92", "LE"},    {"G", "IO81", "SO"},  {"GW", "IO81", "MG"}, {"G", "IO91", "BU"},
    {"G", "IO83", "CH"},    {"2E", "IO82", "SF"}, {"G", "JO01", "KT"},
};
constexpr int areaCount = sizeof areas / sizeof areas[0];

std::string twoDigits(int n)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

char letter(int n, int modulus = 26)
{
    // n must not be negative, or the result falls before 'A'. A modulus of 24 ends at X, the last
    // letter of a locator's third pair.
    return char('A' + n % modulus);
}

struct Station {
    std::string call;
    std::string locator;
    std::string qth;
};

// The station of the nth contact; every thirteenth contact works a station of nine contacts
// before once more, which makes it a duplicate.
Station stationFor(int n)
{
    // Contact 12 becomes 3, which takes area 33 and gives 2E0VKQ in IO82PP again. The number
    // stepped back to leaves 3 when divided by 13, so it is not a repeat itself.
    if (n % 13 == 12)
        n -= 9;
    // 11 shares no factor with the 35 areas, so steps of 11 visit them all before one recurs; a
    // table whose size is a multiple of 11 would leave some out.
    const Area& area = areas[(n * 11) % areaCount];
    std::string prefix = area.prefix;
    char digit = prefix == "2E" ? '0' : char('0' + (n * 3) % 10);
    return {prefix + digit + letter(n * 7) + letter(n * 11 + 3) + letter(n * 5 + 1),
            area.square + std::string{letter(n * 5, 24), letter(n * 13, 24)}, area.qth};
}

void setContest(contest& log)
{
    log.contestName = "144MHz Trophy";
    log.band = "144";
    log.myCall = "G4TVR/P";
    log.myLocator.loc = "IO82XB";
    log.location = "Bredon Hill";
    log.power = "100";
    log.operator1 = "G4TVR";
    log.operator2 = "M0TVR";
    log.mode = "J3E";
    log.countryMult = true;
    log.districtMult = true;
    log.locatorMult = true;
    log.scoring = 0;
    log.setHome();
    log.writeHeader();
}

// Fills the nth entry; a few entries are comments, a deleted slip and special contacts.
void setContact(log_contact& c, int n)
{
    Station station = stationFor(n);
    // Starts at 14:00 and adds four minutes a contact plus 0 or 1, so the times keep rising.
    // Contact 103 falls at 20:53; contact 150 would reach 24:00 under the same date.
    int minutes = 14 * 60 + n * 4 + (n * n) % 3;
    c.when.setDate("03/05/25", true);
    c.when.setTime(twoDigits(minutes / 60) + ":" + twoDigits(minutes % 60), true);
    c.setCall(station.call);
    c.locValue.loc = station.locator;
    c.qth = station.qth;
    c.rstSent = "59";
    c.rstRcvd = n % 4 == 1 ? "57" : "59";
    // Adding 1000 and dropping the first digit pads to three digits: contact 0 gives 001. This
    // holds for up to 999 contacts.
    c.serialSent = std::to_string(1000 + n + 1).substr(1);
    c.serialRcvd = std::to_string(1000 + 3 + (n * 11) % 240).substr(1);
    c.mode = n % 9 == 4 ? "A1A" : "J3E";
    c.op1 = n < 55 ? "G4TVR" : "M0TVR";
    c.op2 = n < 55 ? "M0TVR" : "G4TVR";
    switch (n) {
    case 20:
        c.flags = cfBackpacker;
        // The station of contact 5 again, now portable: G5JGA/P, in the same district.
        c.setCall(stationFor(5).call + "/P");
        c.locValue.loc = "IO82CS";
        c.qth = "WO";
        c.comments = "Portable on the Malverns";
        break;
    case 41:
        c.flags = cfNonScoring;
        c.comments = "Own club station, not claimed";
        break;
    case 47:
        c.flags = cfAdjudicatorComment;
        c.comments = "Generator fault 1810-1840";
        break;
    case 63:
        c.flags = cfLocalComment;
        c.comments = "Changed operator";
        break;
    case 77:
        // 77 is also one of the thirteenth contacts, so the deleted entry repeats the station of
        // contact 68.
        c.flags = cfDeleted;
        c.comments = "Logged in error";
        break;
    case 88:
        c.flags = cfDistrictWaived;
        c.qth = "";
        c.comments = "Would not give county";
        break;
    default:
        if (n % 10 == 3)
            c.comments = "QSB";
    }
}

constexpr int contactTotal = 104;

} // namespace

bool writeExampleContest(const std::string& path)
{
    // Declared before the contest that refers to it, so it is destroyed after it.
    ContestContext context;
    contest log(context);
    if (!log.open(path, true, -1))
        return false;
    setContest(log);
    for (int n = 0; n < contactTotal; ++n) {
        // A fresh entry each turn, since setContact sets flags and comments for some numbers only.
        log_contact entry(log);
        setContact(entry, n);
        if (!log.appendContact(entry))
            return false; // the file is incomplete: say so rather than pass it off as the example
    }
    return true;
}
