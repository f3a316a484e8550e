#include "support/log_fixture.h"

#include <cstring>
#include <filesystem>

namespace {

using Strings = std::vector<std::string>;

class ContestOpen : public LogTest {};

} // namespace

TEST_F(ContestOpen, EveryHeaderOptionAndContactKindSurvivesAWriteAndReopen)
{
    const std::string path = dir.file("round.qzv");
    contest* made = createCurrent(path);
    ASSERT_NE(made, nullptr);
    made->band = "1296MHz";
    made->contestName = "Cumulative";
    made->myCall = "G4XYZ";
    made->myLocator.loc = "IO91WM55";
    made->location = "Hilltop";
    made->descriptiveLocation = true;
    made->countryMult = true;
    made->locatorMult = true;
    made->districtMult = true;
    made->power = "400";
    made->operator1 = "G4XYZ";
    made->operator2 = "G8AAA";
    made->mode = "A1A";
    made->afterEvent = true;
    made->powerInWatts = false;
    made->scoring = 2;
    made->allowMicrowaveLocs = true;
    made->includeRst = made->includeSerial = made->includeLoc = made->includeQth = false;

    const std::uint16_t kinds[] = {0,
                                   cfBackpacker,
                                   cfDeleted,
                                   cfManualScore,
                                   cfAdjudicatorComment,
                                   cfNonScoring,
                                   cfUnknownCountry,
                                   cfManualCountry,
                                   cfDistrictWaived,
                                   cfLocalComment,
                                   0x8080,
                                   0xFFFF};
    int n = 0;
    for (std::uint16_t flags : kinds) {
        log_contact* c = addContact(*made, "g" + std::to_string(++n) + "abc", flags);
        c->when.setDate("031214", false);
        c->when.setTime("0905", false);
        c->op1 = "op" + std::to_string(n);
        c->rstSent = "59";
        c->serialSent = "0" + std::to_string(10 + n);
        c->rstRcvd = "57";
        c->serialRcvd = "0" + std::to_string(20 + n);
        c->locValue.loc = "IO92AB";
        c->qth = "Town";
        c->comments = "note " + std::to_string(n);
        c->mode = "F3E";
        c->score = 100 + n;
        c->manualCountry = "G";
        c->save();
    }
    theApp->closeCurrent();
    ASSERT_TRUE(messages.messages.empty()) << messages.messages.front();

    contest* read = openCurrent(path);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->band, "1296MHz");
    EXPECT_EQ(read->contestName, "Cumulative");
    EXPECT_EQ(read->myCall, "G4XYZ");
    EXPECT_EQ(read->myLocator.loc, "IO91WM55");
    EXPECT_EQ(read->location, "Hilltop");
    EXPECT_TRUE(read->descriptiveLocation);
    EXPECT_TRUE(read->countryMult);
    EXPECT_FALSE(read->extraMultFlag);
    EXPECT_TRUE(read->locatorMult);
    EXPECT_TRUE(read->districtMult);
    EXPECT_EQ(read->contactCount, 12);
    EXPECT_EQ(read->power, "400");
    EXPECT_EQ(read->operator1, "G4XYZ");
    EXPECT_EQ(read->operator2, "G8AAA");
    EXPECT_EQ(read->mode, "A1A");
    EXPECT_TRUE(read->afterEvent);
    EXPECT_FALSE(read->powerInWatts);
    EXPECT_EQ(read->scoring, 2);
    EXPECT_TRUE(read->allowMicrowaveLocs);
    EXPECT_FALSE(read->includeRst || read->includeSerial || read->includeLoc || read->includeQth);
    EXPECT_TRUE(read->homeValid);
    EXPECT_EQ(read->maxSerialSent, 21); // the last kind is a comment record: no serial

    ASSERT_EQ(read->contactTotal(), 13);
    EXPECT_TRUE(read->contactAt(12)->isBlank());
    EXPECT_EQ(read->contactAt(13), nullptr);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const log_contact& c = *read->contactAt(i);
        bool comment = (kinds[i] & cfCommentMask) != 0;
        // Saving and opening score the contacts. No country file is loaded here, so each contact
        // scored is of an unknown country (saving scores deleted ones too, and stores the mark),
        // and on opening its distance from home replaces its score unless given by hand.
        bool scored = (kinds[i] & cfNotScoredMask) == 0;
        bool scoredOnSave = (kinds[i] & (cfCommentMask | cfNonScoring)) == 0;
        std::string number = std::to_string(i + 1);
        EXPECT_EQ(c.blockNo, i + 1);
        EXPECT_EQ(c.key, keyOfBlock(i + 1));
        EXPECT_EQ(c.flags, scoredOnSave ? kinds[i] | cfUnknownCountry : kinds[i]);
        EXPECT_EQ(c.when.date, "031214");
        EXPECT_EQ(c.when.time, "0905");
        EXPECT_EQ(c.op1, "op" + number);
        EXPECT_EQ(c.op2, "G8AAA"); // the contest's default
        EXPECT_EQ(c.callText, comment ? "" : "G" + number + "ABC");
        EXPECT_EQ(c.rstSent, comment ? "" : "59");
        EXPECT_EQ(c.serialSent, comment ? "" : "0" + std::to_string(11 + i));
        EXPECT_EQ(c.rstRcvd, comment ? "" : "57");
        EXPECT_EQ(c.serialRcvd, comment ? "" : "0" + std::to_string(21 + i));
        EXPECT_EQ(c.locValue.loc, comment ? "" : "IO92AB");
        EXPECT_EQ(c.qth, comment ? "" : "Town");
        EXPECT_EQ(c.comments, "note " + number);
        EXPECT_EQ(c.mode, "F3E");
        EXPECT_EQ(c.score, !scored ? -1 : (kinds[i] & cfManualScore) ? 101 + i : 140);
        EXPECT_EQ(c.manualCountry, "G");
        EXPECT_EQ(c.bearing, scored ? 296 : -1);
    }
}

TEST_F(ContestOpen, HeaderFlagsThatOnlySwitchOneWay)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> fields; // 1-based field number, value
        bool countryMult, extraMultFlag, districtMult;
        int scoring;
    } cases[] = {
        {"field 9 sets both", {{9, "Y"}}, true, true, false, 0},
        {"field 19 alone", {{19, "Y"}}, true, false, false, 0},
        {"field 20 alone", {{20, "Y"}}, false, true, false, 0},
        {"field 21", {{21, "Y"}}, false, false, true, 0},
        {"points per contact", {{18, "Y"}}, false, false, false, 1},
        {"UK five points", {{23, "Y"}}, false, false, false, 2},
        {"both scoring flags: IARU km", {{18, "Y"}, {23, "y"}}, false, false, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Strings header = headerFields(0);
        for (const auto& [field, value] : c.fields)
            header[static_cast<std::size_t>(field - 1)] = value;
        contest* log = openCurrent(writeFile("flags.qzv", header));
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->countryMult, c.countryMult);
        EXPECT_EQ(log->extraMultFlag, c.extraMultFlag);
        EXPECT_EQ(log->districtMult, c.districtMult);
        EXPECT_EQ(log->scoring, c.scoring);
        theApp->closeCurrent();
    }
}

TEST_F(ContestOpen, HeaderWritesTheMultiplierFlagsAsTheFileFormatWants)
{
    struct Case {
        bool countryMult, extraMultFlag, districtMult;
        const char *field9, *field19, *field20, *field21;
    } cases[] = {
        {true, false, false, "N", "Y", "N", "N"},
        {true, true, true, "Y", "Y", "Y", "N"},
        {false, false, true, "N", "N", "N", "Y"},
    };
    for (const Case& c : cases) {
        contest log{context};
        log.countryMult = c.countryMult;
        log.extraMultFlag = c.extraMultFlag;
        log.districtMult = c.districtMult;
        log.writeHeader();
        log.block.cursor = 0;
        Strings fields(28);
        for (std::string& field : fields)
            log.block.getField(field, 64);
        EXPECT_EQ(fields[8], c.field9);
        EXPECT_EQ(fields[18], c.field19);
        EXPECT_EQ(fields[19], c.field20);
        EXPECT_EQ(fields[20], c.field21);
        EXPECT_EQ(fields[15], "Y");
    }
}

TEST_F(ContestOpen, BadHeadersAreRefusedWithTheirMessage)
{
    struct Case {
        int field;
        std::string value;
        Strings messages;
    } cases[] = {
        {1, "1", {"Invalid block 0 in contest file"}},
        {2, "0.40", {"Invalid contest file format (0.40, 0.41 expected)"}},
        {2, "0.4", {"Invalid contest file format (0.4, 0.41 expected)"}},
        {2, "", {"Invalid contest file format (, 0.41 expected)"}},
        {2, "0.415", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        messages.messages.clear();
        Strings header = headerFields(0);
        header[static_cast<std::size_t>(c.field - 1)] = c.value;
        bool opened = openCurrent(writeFile("bad.qzv", header)) != nullptr;
        EXPECT_EQ(opened, c.messages.empty());
        EXPECT_EQ(messages.messages, c.messages);
        theApp->closeCurrent();
        EXPECT_EQ(theApp->firstOpenContest(), nullptr);
    }

    messages.messages.clear();
    dir.write("empty.qzv", "");
    EXPECT_EQ(openCurrent(dir.file("empty.qzv")), nullptr);
    EXPECT_EQ(messages.messages, (Strings{"Short read", "Invalid contest file format (, 0.41 expected)"}));
}

TEST_F(ContestOpen, ADamagedBlockIsReportedOnceAndSkipped)
{
    std::string path = writeFile("wrong.qzv", headerFields(5),
                                 {contactFields(1, "65536", "G1AAA"), contactFields(1, "131072", "G2BBB"),
                                  contactFields(3, "196608", "G3CCC"), contactFields(4, "262144", "G4DDD"),
                                  contactFields(5, "327680", "G5EEE")});
    contest* log = openCurrent(path, false);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(messages.messages, Strings{"Invalid block number in contact block 2"});
    Strings calls;
    for (log_contact* c : log->contacts)
        calls.push_back(c->callText);
    EXPECT_EQ(calls, (Strings{"G1AAA", "G3CCC", "G4DDD", "G5EEE", ""}));
    EXPECT_EQ(log->contactsRead, 4);
    EXPECT_FALSE(log->loadedWhole());

    // A new contact takes the block after the highest one, and the count never shrinks.
    EXPECT_EQ(log->nextBlock, 6);
    ASSERT_NE(addContact(*log, "G6FFF"), nullptr);
    theApp->closeCurrent();
    std::string bytes = dir.read("wrong.qzv");
    EXPECT_EQ(bytes.substr(0, 256), qzvBlock(headerFields(6)));
    EXPECT_EQ(bytes.substr(2 * 256, 256), qzvBlock(contactFields(1, "131072", "G2BBB"))) << "the damaged block stays";

    messages.messages.clear();
    log = openCurrent(path);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(messages.messages, Strings{"Invalid block number in contact block 2"});
    calls.clear();
    for (log_contact* c : log->contacts)
        calls.push_back(c->callText);
    EXPECT_EQ(calls, (Strings{"G1AAA", "G3CCC", "G4DDD", "G5EEE", "G6FFF", ""}));
}

TEST_F(ContestOpen, DamagedBlocksAreOneMessage)
{
    const std::string zeroed(256, '\0');
    struct Case {
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {qzvBlock(headerFields(3)) + qzvBlock(contactFields(1, "65536", "G1AAA")) +
             qzvBlock(contactFields(9, "131072", "G2BBB")) + zeroed,
         "Invalid block number in 2 contact blocks: 2, 3"},
        {qzvBlock(headerFields(12)) +
             [&] {
                 std::string blocks;
                 for (int n = 0; n < 12; ++n)
                     blocks += zeroed;
                 return blocks;
             }(),
         "Invalid block number in 12 contact blocks: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 2 more"},
    };
    for (const Case& c : cases) {
        messages.messages.clear();
        dir.write("damaged.qzv", c.bytes);
        contest* log = openCurrent(dir.file("damaged.qzv"));
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(messages.messages, Strings{c.message});
        theApp->closeCurrent();
    }
}

TEST_F(ContestOpen, ADamagedFirstBlockOfAFullFileIsReportedOnce)
{
    std::vector<std::vector<std::string>> contacts;
    contacts.push_back(contactFields(9, "65536", "G1AAA"));
    for (int n = 2; n <= maxContactBlock; ++n)
        contacts.push_back(contactFields(n, std::to_string(std::uint32_t(n) << 16), "G4ABC"));
    contest* log = openCurrent(writeFile("full.qzv", headerFields(maxContactBlock), contacts));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(messages.messages, Strings{"Invalid block number in contact block 1"});
    EXPECT_EQ(log->contactsRead, maxContactBlock - 1);
}

TEST_F(ContestOpen, ALongFileIsReadWholeThoughItEndsWithinABlock)
{
    // Long enough that the reading ahead must refill several times: each block still gives its
    // own contact, a damaged one among them is still reported, and the block the file cuts short
    // still loads what it holds.
    const int count = 600;
    std::vector<std::vector<std::string>> contacts;
    for (int n = 1; n <= count; ++n)
        contacts.push_back(
            contactFields(n == 300 ? 9 : n, std::to_string(std::uint32_t(n) << 16), "G" + std::to_string(n)));
    const std::string path = writeFile("long.qzv", headerFields(count), contacts);
    std::filesystem::resize_file(path, count * 256 + 20);
    contest* log = openCurrent(path);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(messages.messages, (Strings{"Short read", "Invalid block number in contact block 300"}));
    ASSERT_EQ(log->contactsRead, count - 1);
    int n = 0;
    for (log_contact* c : log->contacts) {
        if (c->isBlank())
            break;
        n += n == 299 ? 2 : 1;
        EXPECT_EQ(c->blockNo, n);
        EXPECT_EQ(std::string_view(c->callText), n == count ? "" : "G" + std::to_string(n));
    }
    EXPECT_EQ(n, count);
}

TEST_F(ContestOpen, StoredKeysAreReadAsThirtyTwoBitsAndARepeatedKeyIsDropped)
{
    std::string path =
        writeFile("keys.qzv", headerFields(5),
                  {contactFields(1, "-65536", "G1AAA", "001"), contactFields(2, "131072", "G2BBB", "002"),
                   contactFields(3, "131072", "G3CCC", "050"), contactFields(4, "-1", "g4ddd", "004"),
                   contactFields(5, "4294901761", "G5EEE", "005")});
    contest* log = openCurrent(path);
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(messages.messages.empty());
    // The repeat of key 131072 is dropped and does not count for the serial.
    EXPECT_EQ(log->maxSerialSent, 5);
    EXPECT_EQ(log->nextBlock, 6);
    Strings calls;
    std::vector<std::uint32_t> keys;
    for (log_contact* c : log->contacts) {
        calls.push_back(c->callText);
        keys.push_back(c->key);
    }
    // Unsigned order; the key of the blank entry is reserved, so block 4 takes its own.
    EXPECT_EQ(calls, (Strings{"G2BBB", "G4DDD", "G1AAA", "G5EEE", ""}));
    EXPECT_EQ(keys, (std::vector<std::uint32_t>{131072, 262144, 0xFFFF0000u, 0xFFFF0001u, blankKey}));
}

TEST_F(ContestOpen, OpeningFailuresAndPermissions)
{
    EXPECT_EQ(openCurrent(dir.file("missing.qzv")), nullptr);
    EXPECT_EQ(messages.messages, Strings{"Failed to open contest file: No such file or directory\n"});

    // Creating never overwrites.
    messages.messages.clear();
    std::string path = writeFile("exists.qzv", headerFields(0));
    EXPECT_EQ(createCurrent(path), nullptr);
    EXPECT_EQ(messages.messages, Strings{"Failed to create file " + path + ": File exists"});
    EXPECT_EQ(dir.read("exists.qzv"), qzvBlock(headerFields(0)));

    // Without owner-write permission the file opens read-only, and is closed after loading.
    messages.messages.clear();
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    contest* log = openCurrent(path, false);
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->readOnly);
    EXPECT_FALSE(log->recorded);
    EXPECT_EQ(log->fileHandle, -1);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ContestOpen, ReadWriteOpenKeepsTheHandleAndNeverLowersTheCount)
{
    Strings header = headerFields(2);
    std::string path =
        writeFile("rw.qzv", header, {contactFields(1, "65536", "G1AAA"), contactFields(2, "65536", "G2BBB")});
    contest* log = openCurrent(path, false);
    ASSERT_NE(log, nullptr);
    EXPECT_GE(log->fileHandle, 0);
    EXPECT_EQ(log->contactTotal(), 2); // the repeated key is dropped ...
    theApp->closeCurrent();
    EXPECT_EQ(dir.read("rw.qzv").substr(0, 256), qzvBlock(header)); // ... but its block stays counted
}

TEST_F(ContestOpen, ASecondOpenOfTheSamePathIsRefused)
{
    std::string path = writeFile("same.qzv", headerFields(0));
    contest* first = openCurrent(path);
    ASSERT_NE(first, nullptr);
    std::string upper = dir.file("SAME.QZV");
    EXPECT_EQ(openCurrent(upper), nullptr);
    EXPECT_EQ(messages.messages, Strings{"File " + upper + " is already open!"});
    EXPECT_EQ(currentContest, first);
    EXPECT_EQ(theApp->slotOf(first), 0);
    EXPECT_EQ(theApp->slots[1]->contest, nullptr);
}

TEST_F(ContestOpen, ANewFileStartsWithAnEmptyHeader)
{
    contest* log = createCurrent(dir.file("new.qzv"));
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->isOpen);
    EXPECT_EQ(log->contactTotal(), 1);
    std::string bytes = dir.read("new.qzv");
    // The header and ten spare blocks.
    ASSERT_EQ(bytes.size(), 11u * 256);
    BlockBuffer block;
    std::memcpy(block.bytes(), bytes.data(), 256);
    Strings fields(11);
    for (std::string& field : fields)
        block.getField(field, 64);
    EXPECT_EQ(fields[0], "0");
    EXPECT_EQ(fields[1], "0.41");
    EXPECT_EQ(fields[10], "0");
    EXPECT_EQ(bytes.substr(223, 32), std::string("\r\n!!BINARY FILE DO NOT EDIT!!\r\n", 32));
}
