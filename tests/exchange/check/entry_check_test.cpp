// The check report: one small contest per kind of finding, with the station's settings complete
// so that only the finding of the case shows.

#include "config/profile.h"
#include "exchange/check/entry_check.h"
#include "log/contest.h"
#include "support/contest_workspace.h"

#include <gtest/gtest.h>

namespace {

// Sets the fields the cases vary and leaves the rest at Qso's defaults. With serial left empty,
// the report still numbers the contacts 1, 2, 3 in order, so a case that wants a contact without a
// sent serial passes a blank, " ", instead.
Qso qso(const char* time, const char* call, const char* loc, const char* serial = "")
{
    Qso q;
    q.time = time;
    q.call = call;
    q.loc = loc;
    q.serialSent = serial;
    return q;
}

// One contest and the findings it must give: setup adjusts the contest and is null when nothing
// needs changing, qsos are its contacts in logged order, and finding only labels the trace of a
// failure.
struct Case {
    const char* finding;
    ContestSetup setup;
    std::vector<Qso> qsos;
    std::vector<std::string> report; // without the counts line
};

// Contacts that need a field qso() does not take are prepared first and then copied into the list.
// An expected line names a contact by time, call and sent serial, so "12:10 G4ABC/P 3" is the
// third contact of its case.
std::vector<Case> cases()
{
    Qso noSerial = qso("12:00", "G4ABC", "IO91VL", " ");
    Qso deleted = qso("12:00", "G0DEL", "IO91VL");
    // The deleted contact still uses up serial 1, so the contact after it carries 2 and no gap may
    // be reported.
    deleted.flags = cfDeleted;
    Qso unknownDistrict = qso("12:00", "G4ABC", "IO91VL");
    unknownDistrict.qth = "XX";
    auto districts = [](contest& log) { log.districtMult = true; };
    // Expected lines put errors before warnings. Serials are expected to start at 1: a log of 2
    // then 1 gives two warnings, 001 missing at the first contact and 001 following 002 at the
    // second, while 1 then 4 reports the gap 002 to 003. A locator somewhat outside its country
    // passes, as the GM, GI and first GW contacts show; the GW station 221 km out does not.
    return {
        {"nothing to question", nullptr, {qso("12:00", "G4ABC", "IO91VL"), qso("12:05", "F6KXX", "JN18AB")}, {}},
        {"a duplicate",
         nullptr,
         {qso("12:00", "G4ABC", "IO91VL"), qso("12:05", "F6KXX", "JN18AB"), qso("12:10", "G4ABC/P", "IO91VL")},
         {"warning: 12:10 G4ABC/P 3: duplicate"}},
        {"no locator", nullptr, {qso("12:00", "G4ABC", "")}, {"error: 12:00 G4ABC 1: no locator"}},
        {"an incomplete locator",
         nullptr,
         {qso("12:00", "G4ABC", "io91")},
         {"error: 12:00 G4ABC 1: locator \"IO91\" is not a complete locator"}},
        {"an unknown country",
         nullptr,
         {qso("12:00", "DL1ABC", "JO31AA")},
         {"warning: 12:00 DL1ABC 1: unknown country"}},
        {"an unknown district", districts, {unknownDistrict}, {"warning: 12:00 G4ABC 1: unknown district \"XX\""}},
        {"a sent serial missing", nullptr, {noSerial}, {"warning: 1 contact has no sent serial"}},
        {"a sent serial used twice",
         nullptr,
         {qso("12:00", "G4ABC", "IO91VL", "1"), qso("12:05", "F6KXX", "JN18AB", "1")},
         {"error: 12:05 F6KXX 1: sent serial 001 already used by 12:00 G4ABC 1"}},
        {"sent serials out of order",
         nullptr,
         {qso("12:00", "G4ABC", "IO91VL", "2"), qso("12:05", "F6KXX", "JN18AB", "1")},
         {"warning: 12:00 G4ABC 2: sent serial 001 missing", "warning: 12:05 F6KXX 1: sent serial 001 follows 002"}},
        {"sent serials skipped",
         nullptr,
         {qso("12:00", "G4ABC", "IO91VL", "1"), qso("12:05", "F6KXX", "JN18AB", "4")},
         {"warning: 12:05 F6KXX 4: sent serials 002 to 003 missing"}},
        {"a deleted contact keeps the serial flow", nullptr, {deleted, qso("12:05", "F6KXX", "JN18AB")}, {}},
        {"time going backwards",
         nullptr,
         {qso("12:05", "G4ABC", "IO91VL"), qso("12:00", "F6KXX", "JN18AB")},
         {"warning: 12:00 F6KXX 2: time goes back from 12:05 G4ABC 1"}},
        {"one call, two locators",
         nullptr,
         {qso("12:00", "F6KXX", "JN18AB"), qso("12:05", "F6KXX", "JN18AC")},
         {"warning: 12:05 F6KXX 2: duplicate",
          "warning: 12:05 F6KXX 2: locator JN18AC differs from JN18AB at 12:00 F6KXX 1 (busted call or locator?)"}},
        {"a G call in JN",
         nullptr,
         {qso("12:00", "G4ABC", "JN18AB")},
         {"warning: 12:00 G4ABC 1: locator JN18AB is far outside G (440 km)"}},
        {"stations near and far from their countries",
         nullptr,
         {qso("12:00", "GM4ABC", "IO77WS"), qso("12:01", "GW4ABC", "IO92AA"), qso("12:02", "GW4ABD", "JO01AA"),
          qso("12:03", "F6KXX", "KP20LE"), qso("12:04", "GI4ABC", "IO64AA")},
         {"warning: 12:02 GW4ABD 3: locator JO01AA is far outside GW (221 km)",
          "warning: 12:03 F6KXX 4: locator KP20LE is far outside F (2179 km)"}},
        {"an implausible distance for the band",
         [](contest& log) { log.band = "76GHz"; },
         {qso("12:00", "F6KXX", "JN18AB")},
         {"warning: 12:00 F6KXX 1: 506 km is implausible on 76 GHz"}},
        {"header fields missing or wrong",
         [](contest& log) {
             log.myCall = "";
             log.myLocator.loc = "IO8";
             // A band text that cannot be read is only a warning, whereas the empty band of the
             // next case is an error.
             log.band = "2 metres";
             // Passing std::nullopt leaves the key without a value, and the check must report that
             // as an empty field. Email had been filled by the test loop, so this setup has to run
             // after it.
             writeProfileString("427", "Section", std::nullopt);
             writeProfileString("427", "Email", std::nullopt);
         },
         {qso("12:00", "G4ABC", "IO91VL")},
         {"error: header: PCall call is empty", "error: header: PSect section (Section) is empty",
          "error: header: PWWLo locator \"IO8\" is not a complete locator",
          "warning: header: RHBBS e-mail (Email) is empty",
          "warning: header: PBand \"2 metres\" is not a band; a band is a frequency in MHz or GHz or a "
          "wavelength, such as 144, 145 MHz, 432MHz, 1296, 1,3 GHz, 1.3 GHz, 10GHz, 2m or 23cm"}},
        {"an empty band",
         [](contest& log) { log.band = ""; },
         {qso("12:00", "G4ABC", "IO91VL")},
         {"error: header: PBand band is empty"}},
    };
}

} // namespace

// Address holds an ordinary value and must give no line, while the three details that still hold
// placeholder texts each give a warning that quotes the text and names the setting to change.
TEST(EntryCheck, DetailsStillTheTemplatesAreFound)
{
    ContestWorkspace workspace;
    writeProfileString("427", "Address", "x");
    writeProfileString("427", "Entrant", "%Entrant%");
    writeProfileString("427", "Email", "g4tvr@example.org");
    workspace.write("test.qzv", nullptr, {qso("12:00", "G4ABC", "IO91VL")});
    contest& log = workspace.open("test.qzv");
    // Set on the opened contest and not through the profile, so checkEntry has to look at the
    // contest's own station details for it.
    log.station.section = "Section";
    std::vector<std::string> lines = checkEntry(log).lines();
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "warning: header: RName name (Entrant) \"%Entrant%\" is still the template's",
                         "warning: header: RHBBS e-mail (Email) \"g4tvr@example.org\" is still the template's",
                         "warning: header: PSect section (Section) \"Section\" is still the template's",
                         "0 errors, 3 warnings"}));
}

// Each case gets a new workspace. The last case expects no finding about Section although the case
// before it removed that key, so settings must not carry over from one case to the next.
TEST(EntryCheck, OneContestPerKindOfFinding)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.finding);
        ContestWorkspace workspace;
        // These details are filled in before the contest is written; left empty, they could add
        // header findings to every case.
        for (const char* key : {"Entrant", "Address", "Email"})
            writeProfileString("427", key, "x");
        workspace.write("test.qzv", c.setup, c.qsos);
        EntryCheck check = checkEntry(workspace.open("test.qzv"));
        std::vector<std::string> lines = check.lines();
        // Fatal, because back() and pop_back() on an empty vector are undefined.
        ASSERT_FALSE(lines.empty());
        std::string counts = lines.back();
        lines.pop_back();
        EXPECT_EQ(lines, c.report);
        int errors = 0;
        // rfind at position 0 tests for a prefix, and the bool adds 0 or 1. The header case has
        // three such lines out of five, so the check must count 3 errors and 2 warnings.
        for (const std::string& line : c.report)
            errors += line.rfind("error: ", 0) == 0;
        EXPECT_EQ(check.count(CheckSeverity::error), errors);
        EXPECT_EQ(check.count(CheckSeverity::warning), int(c.report.size()) - errors);
        EXPECT_EQ(counts, check.countsLine());
    }
}

TEST(EntryCheck, TheCountsLine)
{
    EntryCheck check;
    EXPECT_EQ(check.countsLine(), "0 errors, 0 warnings");
    // The severities are mixed on purpose: lines() must move the error to the front yet keep "w"
    // before "v", the order in which the warnings were added. The count of one also needs the
    // singular, "1 error".
    check.findings = {{CheckSeverity::warning, "w"}, {CheckSeverity::error, "e"}, {CheckSeverity::warning, "v"}};
    EXPECT_EQ(check.countsLine(), "1 error, 2 warnings");
    EXPECT_EQ(check.lines(), (std::vector<std::string>{"error: e", "warning: w", "warning: v", "1 error, 2 warnings"}));
}
