/*
 * Supplies contact lists and matching contest settings for tests that compare whole outputs. Each
 * list is built from regular rows first and then changed by index, so the position of a row
 * matters. A setup function belongs with the list of the same name: the quiet contacts, for
 * instance, carry eight-character locators, which quietSetup() allows.
 */
#include "support/test_contests.h"

#include "log/contest.h"

std::vector<Qso> twoContacts()
{
    Qso a, b;
    a.call = "G4ABC";
    a.loc = "IO91VL";
    b.call = "F6KXX";
    b.loc = "JN18AB";
    b.time = "12:05";
    return {a, b};
}

std::vector<Qso> mixedContacts()
{
    // The received serial is "0" unless a row is given another one below.
    auto qso = [](const char* date, const char* time, const char* call, const char* loc, const char* qth) {
        Qso q;
        q.date = date;
        q.time = time;
        q.call = call;
        q.loc = loc;
        q.qth = qth;
        q.serialRcvd = "0";
        return q;
    };
    const char* day1 = "14/12/03";
    const char* day2 = "15/12/03";
    // Rows 0 to 19 fall on the first date and 20 to 26 on the second. The overrides below use
    // these positions, so a new row belongs at the end, or the indices after it must move too.
    std::vector<Qso> qsos = {
        qso(day1, "14:00", "G4ABC", "IO91VL", "WI"),
        qso(day1, "14:05", "F6KXX", "JN18AB", ""),
        qso(day1, "14:10", "G4ABC/P", "IO91VL", "WI"),
        qso(day1, "14:12", "G4ABC/P", "IO91VM", "WI"),
        qso(day1, "14:15", "ON4ZZ", "JO20AA", ""),
        qso(day1, "14:20", "EI2XX", "IO63AA", "Dublin"),
        qso(day1, "14:25", "G3XYZ", "IO81", ""),
        qso(day1, "14:30", "", "", ""),
        qso(day1, "14:35", "", "", ""),
        qso(day1, "14:40", "G0DEL", "IO91AA", "BS"),
        qso(day1, "14:45", "GW4AAA", "IO81LP", "GWT"),
        qso(day1, "14:50", "GM3BBB", "IO77WS", "HLD"),
        qso(day1, "14:55", "GI4CCC", "IO64XN", "ANT"),
        qso(day1, "15:00", "G0MAN", "IO92AB", "BS"),
        qso(day1, "15:05", "PA0XYZ", "JO21EK", "Nijmegen"),
        qso(day1, "15:10", "G8MCC", "IO81XK", "SO"),
        qso(day1, "15:15", "G1AAA", "IO80FS", "DV"),
        qso(day1, "15:20", "M0BBB", "IO81VK", "somerset"),
        qso(day1, "15:25", "2E0CCC", "IO91AA", "GL"),
        qso(day1, "15:30", "G4DDD", "IO81", "XX"),
        qso(day2, "08:00", "G4EEE", "IO82KM", "AV"),
        qso(day2, "08:05", "F1FFF", "IN88", ""),
        qso(day2, "08:10", "ON7GGG", "JO10", ""),
        qso(day2, "08:15", "123", "IO91", ""),
        qso(day2, "08:20", "G4HHH", "IO90AA", "BS"),
        qso(day2, "08:25", "GW3III", "IO71", "GWT"),
        qso(day2, "08:30", "G4JJJ", "IO91", "WI"),
    };
    qsos[0].op2 = "G8ABC";
    qsos[0].serialRcvd = "23";
    qsos[1].rstRcvd = "57";
    qsos[1].serialRcvd = "104";
    // Row 3 repeats the call of row 2 from another locator, IO91VM instead of IO91VL.
    qsos[3].flags = cfBackpacker;
    qsos[3].comments = "portable on Salisbury Plain";
    qsos[4].flags = cfNonScoring;
    qsos[6].flags = cfDistrictWaived;
    // Rows 7 and 8 have no call or locator: they are comments that take a place in the list.
    qsos[7].flags = cfLocalComment;
    qsos[7].comments = "Tea break";
    qsos[8].flags = cfAdjudicatorComment;
    qsos[8].comments = "Aerial blew down, lost twenty minutes";
    // The one deleted row, which leaves 26 of the 27 to be listed.
    qsos[9].flags = cfDeleted;
    qsos[13].flags = cfManualScore;
    qsos[13].score = 999;
    qsos[14].comments = "long comment that goes on and on beyond forty-two characters";
    qsos[15].flags = cfManualCountry;
    // Set against a G8 call, so the country cannot have come from the call itself.
    qsos[15].manualCountry = "GW";
    // Rows 24 and 26 name the second operator while row 25 keeps the default, so the operator
    // changes back and forth.
    qsos[24].op1 = "G8ABC";
    qsos[26].op1 = "G8ABC";
    return qsos;
}

void mixedSetup(contest& log)
{
    log.countryMult = log.districtMult = log.locatorMult = true;
    log.operator2 = "G8ABC";
}

std::vector<Qso> quietContacts()
{
    std::vector<Qso> qsos;
    for (int i = 0; i < 25; ++i) {
        Qso q;
        // The extra zero keeps two-digit minutes: row 9 is 10:09 and row 10 is 10:10.
        q.time = (i < 10 ? "10:0" : "10:") + std::to_string(i);
        // The last letter runs from A to Y, so the generated calls are all different: row 0 is
        // G0AA, row 12 is G2AM.
        q.call = std::string("G") + char('0' + i % 10) + "A" + char('A' + i);
        // Eight characters, cycling through three squares: row 0 is IO90AA05, row 23 is IO92AA35.
        q.loc = std::string("IO9") + char('0' + i % 3) + "AA" + char('0' + i % 10) + "5";
        q.qth = "Hill " + std::to_string(i);
        q.serialRcvd = std::to_string(100 + i);
        qsos.push_back(q);
    }
    // Rows 3 and 7 become the same call with and without /P.
    qsos[3].call = "G3AB/P";
    qsos[7].call = "G3AB";
    qsos[12].flags = cfNonScoring;
    return qsos;
}

void quietSetup(contest& log)
{
    log.scoring = 1;
    log.allowMicrowaveLocs = true;
    log.includeSerial = log.includeQth = log.includeLoc = false;
    log.powerInWatts = false;
    log.power = "20";
    log.myLocator.loc = "IO81QL55";
}
