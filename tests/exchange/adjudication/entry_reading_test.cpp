// Entries read for adjudication: files and folders, a bad entry named and left out, and the
// entries sorted into their contests and bands.

#include "exchange/adjudication/adjudication.h"
#include "exchange/adjudication/adjudication_rules.h"
#include "exchange/adjudication/entry_reader.h"
#include "support/message_recorder.h"
#include "support/small_contest.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

// Covers the cleaning of header and record fields: calls, locators and sections are upper-cased,
// blanks around the section are dropped, and six-digit dates are accepted beside eight-digit ones.
TEST(EntryReading, RecordsKeepWhatIsComparedAndTheLineAsWritten)
{
    const Entry entry = readEdiEntry("x.edi", "[REG1TEST;1]\nPCall=g4aaa\nPWWLo=io91wm\nPBand=145 MHz\nPSect= single \n"
                                              "TDate=20240506;20240507\nCToSc=321\n[QSORecords;3]\n"
                                              "20240506;2359;g4bbb;1;59;007;59;0012;;io92aa;100;;;;D\n"
                                              "240507;0001;G4CCC;1;59;008;59;020 JO01AA;;;234;;;;\n"
                                              "240507;0002;ERROR;1;59;009;;;;;0;;;;\n");
    EXPECT_EQ(entry.call, "G4AAA");
    EXPECT_EQ(entry.locator, "IO91WM");
    // The header says 145 MHz; the band is stored under one fixed name, so that entries can be
    // grouped by it.
    EXPECT_EQ(entry.band, "144");
    EXPECT_EQ(entry.section, "SINGLE");
    EXPECT_EQ(entry.firstDate, "20240506");
    EXPECT_EQ(entry.claimedScore, 321);
    // Three records are written but two kept: the one with ERROR in place of a call is left out.
    ASSERT_EQ(entry.contacts.size(), 2u);
    const EntryContact& first = entry.contacts[0];
    EXPECT_EQ(first.call, "G4BBB");
    EXPECT_EQ(first.sentSerial, 7);
    EXPECT_EQ(first.rcvdSerial, 12);
    EXPECT_EQ(first.locator, "IO92AA");
    EXPECT_TRUE(first.markedDuplicate);
    // Lines are counted from 1 over the whole text: eight lines up to and including
    // [QSORecords;3], then this record.
    EXPECT_EQ(first.line, 9);
    // The text stays as written, lower case included, although the parsed call and locator are
    // upper-cased.
    EXPECT_EQ(entry.recordText(first), "20240506;2359;g4bbb;1;59;007;59;0012;;io92aa;100;;;;D");
    // Across midnight the minutes run on.
    EXPECT_EQ(entry.contacts[1].minute - first.minute, 2);
    // A locator typed into the serial field is taken from there.
    EXPECT_EQ(entry.contacts[1].rcvdSerial, 20);
    EXPECT_EQ(entry.contacts[1].locator, "JO01AA");
}

TEST(EntryReading, MinutesOfDatesAndTimes)
{
    // Minutes count from the start of the year 2000, and a six-digit date is taken to lie in that
    // century.
    EXPECT_EQ(minuteOf("20000101", "0000"), 0);
    EXPECT_EQ(minuteOf("000101", "0001"), 1);
    // 2024 is a leap year, so 1 March follows 29 February by one day of 1440 minutes.
    EXPECT_EQ(minuteOf("20240301", "0000") - minuteOf("20240229", "0000"), 1440);
    EXPECT_EQ(minuteText(minuteOf("20240506", "1432")), "2024-05-06 14:32");
    // A month 13, a missing digit, a letter O among the digits and an empty date all give -1,
    // which no valid date from 2000 on can give.
    for (const char* date : {"20241301", "2024050", "2024O506", ""})
        EXPECT_EQ(minuteOf(date, "1200"), -1) << date;
    // The hour ends at 23 and the minute at 59, and the time must be four digits without a colon.
    for (const char* time : {"2400", "1260", "12:00", "930"})
        EXPECT_EQ(minuteOf("20240506", time), -1) << time;
}

TEST(EntryReading, ABadEntryIsNamedAndLeftOutAndTheRestAdjudicated)
{
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "entries");
    const std::vector<SmallLog> logs = smallContest();
    for (const SmallLog& log : logs)
        dir.write("entries/" + log.call + ".edi", ediText(log));
    // Has a band but no PCall, so there is no station to credit the entry to.
    dir.write("entries/nocall.edi", "[REG1TEST;1]\nPBand=145 MHz\n[QSORecords;0]\n");
    // Passed over without a message, as the count of two below shows.
    dir.write("entries/notes.txt", "not an entry");
    MessageRecorder messages;
    const Adjudication done = adjudicate({dir.file("entries"), dir.file("missing.edi")}, iaruRegion1Rules());
    // The missing path is reported first although it was given last, so paths are checked before
    // the entries in the folder are read.
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0], dir.file("missing.edi") + ": no such file or folder");
    EXPECT_EQ(messages.messages[1], dir.file("entries/nocall.edi") + ": no station call (PCall); entry left out");
    // Counts the entry without a call but not the missing path.
    EXPECT_EQ(done.leftOut, 1);
    ASSERT_EQ(done.groups.size(), 1u);
    EXPECT_EQ(done.groups[0].group.entries.size(), 4u);
    EXPECT_EQ(done.groups[0].results[0].count(Verdict::confirmed), 3);
}

TEST(EntryGroups, BandsApartAndOneContestHoweverItIsSpelt)
{
    std::vector<SmallLog> logs = smallContest();
    std::vector<Entry> entries;
    // G4AAA and G4BBB worked each other, whatever they called the contest; G4CCC names it as
    // G4AAA does, years and case aside; G4DDD worked nobody who sent a log and names another.
    const char* names[] = {"Test Contest 2024", "Something else", "TEST CONTEST", "Other Contest"};
    for (std::size_t i = 0; i < logs.size(); ++i) {
        // G4DDD's own log then names nobody. The other logs still name G4DDD, and the group of its
        // own expected below shows that this does not join them.
        if (i == 3)
            logs[i].contacts.clear();
        std::string text = ediText(logs[i]);
        // The 12 is the length of "Test Contest", the part of the text that is replaced.
        text.replace(text.find("Test Contest"), 12, names[i]);
        entries.push_back(readEdiEntry(logs[i].call, text));
    }
    // G4AAA again, on another band: it gets its own group and is not taken for a second entry, so
    // no message is expected.
    entries.push_back(readEdiEntry("uhf", ediText(logs[0], "435 MHz")));
    MessageRecorder messages;
    const Adjudication done = adjudicateEntries(entries, iaruRegion1Rules());
    ASSERT_EQ(done.groups.size(), 3u);
    EXPECT_EQ(done.groups[0].group.entries, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(done.groups[0].group.band, "144");
    EXPECT_EQ(done.groups[1].group.entries, (std::vector<std::size_t>{3}));
    EXPECT_EQ(done.groups[2].group.entries, (std::vector<std::size_t>{4}));
    EXPECT_EQ(done.groups[2].group.band, "432");
    EXPECT_TRUE(messages.messages.empty());
}

TEST(EntryGroups, ASecondEntryOfAStationIsLeftOut)
{
    std::vector<Entry> entries = smallEntries(smallContest());
    entries.push_back(entries[0]);
    // A path of its own, so the message can tell the copy from the entry that is kept.
    entries.back().path = "again.edi";
    MessageRecorder messages;
    const Adjudication done = adjudicateEntries(entries, iaruRegion1Rules());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], "again.edi: a second entry of G4AAA (the first is G4AAA.edi); left out");
    // The group stays at four, with the earlier entry in place.
    EXPECT_EQ(done.groups[0].group.entries.size(), 4u);
}

} // namespace
