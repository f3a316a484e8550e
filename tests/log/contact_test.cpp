/*
 * Checks how a contact gets its defaults, is stored in a 256-byte block, is read back and is
 * copied. Many of the tests create a contest, add contacts and then look at the raw blocks or open
 * the file again, so that memory and disk are checked separately. Block 0 is the header, and a
 * contact without a key gets its block number times 65536. The block number comes from nextBlock,
 * of the contest or of a copy target, so the order of saves decides it. An open contest also holds
 * a blank entry at its end, which contactTotal() counts but no save stores.
 */
#include "base/leading_number.h"
#include "log/contact_widths.h"
#include "log/copy_target.h"
#include "support/file_size_limit.h"
#include "support/log_fixture.h"

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

using Strings = std::vector<std::string>;

class Contacts : public LogTest {
protected:
    // The fields of block n of a file.
    Strings storedFields(const std::string& name, int n)
    {
        // The file must reach the end of block n, as the copy below does not check it. The fields
        // come out in stored order: 0 is the block number, 1 the key, 2 the flags, 14 the comment
        // and 17 the score.
        std::string bytes = dir.read(name);
        BlockBuffer block;
        std::memcpy(block.bytes(), bytes.data() + n * 256, 256);
        Strings fields(19);
        for (std::string& field : fields)
            block.getField(field, 64);
        return fields;
    }
};

} // namespace

TEST_F(Contacts, NewContactsTakeTheirContestsDefaults)
{
    // The next serial is filled up to three digits and may grow beyond them: 41 gives 042, and
    // 1234 gives 1235. A blank entry gets none.
    struct Case {
        int maxSerialSent;
        bool blank;
        const char* serialSent;
    } cases[] = {{41, false, "042"}, {1234, false, "1235"}, {41, true, ""}};
    contest log{context};
    log.operator1 = "G4XYZ";
    log.operator2 = "G8AAA";
    log.mode = "A1A";
    for (const Case& c : cases) {
        // Set before the contact is built, because the constructor is what reads it.
        log.maxSerialSent = c.maxSerialSent;
        log_contact entry(log, c.blank, false);
        EXPECT_EQ(entry.serialSent, c.serialSent);
        EXPECT_EQ(entry.op1, "G4XYZ");
        EXPECT_EQ(entry.op2, "G8AAA");
        EXPECT_EQ(entry.mode, "A1A");
        EXPECT_EQ(entry.rstSent, c.blank ? "" : "5  ");
        EXPECT_EQ(entry.serialRcvd, c.blank ? "" : "    ");
        EXPECT_EQ(entry.isBlank(), c.blank);
        EXPECT_EQ(entry.blockNo, c.blank ? -1 : 0);
        // A key of 0 means none has been given yet, and the first save assigns one; the blank
        // entry has a key of its own from the start.
        EXPECT_EQ(entry.key, c.blank ? blankKey : 0u);
        EXPECT_EQ(entry.score, -1);
        EXPECT_EQ(entry.when.date, "      ");
        EXPECT_EQ(entry.owner, &log);
    }

    // Without a contest there is no serial to continue from and no mode to take over, so fixed
    // defaults remain.
    log_contact orphan;
    EXPECT_EQ(orphan.serialSent, "000");
    EXPECT_EQ(orphan.mode, "");
    EXPECT_EQ(orphan.rstRcvd, "5  ");
}

TEST_F(Contacts, ACommentRecordStoresNoCallReportsOrLocator)
{
    contest* log = createCurrent(dir.file("c.qzv"));
    ASSERT_NE(log, nullptr);
    log_contact* entry = addContact(*log, "G1AAA", cfLocalComment | 0x8000);
    // The locator and town are filled in so that their absence from the stored block shows that
    // saving leaves them out.
    entry->locValue.loc = "IO92AB";
    entry->qth = "Town";
    entry->comments = "  the comment ";
    entry->save();
    // The flags 34816 are 0x8800, both bits given above. The slashes and the colon are what an
    // empty date and time leave, and the comment has lost the blanks around it.
    Strings fields = storedFields("c.qzv", 1);
    EXPECT_EQ(fields, (Strings{"1", "65536", "34816", "", "", "/  /", ":", "", "", "", "", "", "", "", "the comment",
                               "0", "J3E", "-1", ""}));
}

TEST_F(Contacts, SavingKeepsOrAssignsKeysAndBlocks)
{
    contest* log = createCurrent(dir.file("k.qzv"));
    ASSERT_NE(log, nullptr);

    // Without a block the contact takes the next one and its key follows from it.
    auto* fresh = new log_contact(*log);
    // Saved before it is inserted, so the block and the key come from the save and not from the
    // list.
    fresh->setCall("g1aaa");
    EXPECT_TRUE(fresh->save());
    log->contacts.insert(fresh);
    EXPECT_EQ(fresh->blockNo, 1);
    EXPECT_EQ(fresh->key, 65536u);
    EXPECT_EQ(log->nextBlock, 2);

    // A key already set is kept.
    log_contact* keyed = addContact(*log, "G2BBB");
    // The contact already has block 2, so this save writes over that block instead of taking
    // another.
    keyed->key = 5;
    keyed->save();
    EXPECT_EQ(storedFields("k.qzv", 2)[1], "5");

    // A copy target gets its own block numbers and keys; the contact keeps its block.
    dir.write("copy.qzv", "");
    // The target holds the file handle, but the test opened it and has to close it.
    QZVParams target(::open(dir.file("copy.qzv").c_str(), O_RDWR), 0, 99);
    target.nextBlock = 3;
    EXPECT_TRUE(keyed->save(&target));
    ::close(target.handle);
    EXPECT_EQ(keyed->blockNo, 2);
    // Unlike the block number, the key in memory does follow the target: 3 times 65536 replaces
    // the 5 set above.
    EXPECT_EQ(keyed->key, 3u * 65536);
    EXPECT_EQ(target.nextBlock, 4);
    EXPECT_EQ(storedFields("copy.qzv", 3)[0], "3");
    EXPECT_EQ(storedFields("copy.qzv", 3)[1], "196608");

    // The blank entry is never stored.
    EXPECT_FALSE(log->contactAt(log->contactTotal() - 1)->save());
    EXPECT_TRUE(messages.messages.empty());

    // Each save without a target rewrites the header with the count of entries.
    EXPECT_EQ(dir.read("k.qzv").substr(0, 256).find(std::string("\0"
                                                                "2\0",
                                                                3)) != std::string::npos,
              true);
}

TEST_F(Contacts, AFileHoldsAtMost65535Contacts)
{
    contest* log = createCurrent(dir.file("full.qzv"));
    ASSERT_NE(log, nullptr);
    // Starts at the last block, which spares the test from saving 65534 contacts first.
    log->nextBlock = 65535;
    auto* last = new log_contact(*log);
    EXPECT_TRUE(last->save());
    log->contacts.insert(last);
    // 65535 times 65536 is 0xFFFF0000, the last block key that fits in 32 bits; block 65536 would
    // need a 33rd bit.
    EXPECT_EQ(last->key, 0xFFFF0000u);
    EXPECT_TRUE(messages.messages.empty());

    log_contact refused(*log);
    EXPECT_FALSE(refused.save());
    // The refusal comes before a number is given out, so the contact is left without block or key
    // and the counter does not move.
    EXPECT_EQ(refused.blockNo, 0);
    EXPECT_EQ(refused.key, 0u);
    EXPECT_EQ(log->nextBlock, 65536);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].find("65535"), std::string::npos);

    // The handle is no open file, and the limit holds for a copy target too. The contact must keep
    // the key it had, although a successful save to a target would replace it.
    QZVParams target(-1, 0, 0);
    target.nextBlock = 65536;
    EXPECT_FALSE(last->save(&target));
    EXPECT_EQ(last->key, 0xFFFF0000u);
}

TEST_F(Contacts, CopiesLeaveKeyAndBlockAlone)
{
    log_contact from;
    from.setCall("G3CCC/P");
    from.key = 7;
    from.blockNo = 7;
    from.locValue.loc = "IO91WM";
    // Checked on the source alone, so LOC_OK in the copy shows that the result of the check is
    // copied along with the text.
    from.locValue.validate();
    from.flags = cfBackpacker;
    from.score = 321;
    from.comments = "hello";
    from.manualCountry = "GW";

    log_contact to;
    to.key = 9;
    to.blockNo = 9;
    to.copyFrom(from);
    EXPECT_EQ(to.key, 9u);
    EXPECT_EQ(to.blockNo, 9);
    EXPECT_EQ(to.callText, "G3CCC/P");
    EXPECT_EQ(to.locValue.valRes, LOC_OK);
    EXPECT_EQ(to.flags, cfBackpacker);
    EXPECT_EQ(to.score, 321);
    EXPECT_EQ(to.manualCountry, "GW");

    log_contact base;
    // Takes over the call with its parsed parts and nothing else; the comment and score keep their
    // defaults.
    base.assignCall(from);
    EXPECT_EQ(base.callText, "G3CCC/P");
    EXPECT_EQ(base.callParts.valRes, CS_OK);
    EXPECT_EQ(base.callParts.portable, "P");
    EXPECT_EQ(base.comments, "");
    EXPECT_EQ(base.score, -1);
}

TEST_F(Contacts, AssigningIntoTheBlankEntryAddsAContact)
{
    contest* log = createCurrent(dir.file("a.qzv"));
    ASSERT_NE(log, nullptr);
    log_contact from;
    from.setCall("G4DDD");
    from.manualCountry = "GM";
    from.key = 65536;
    log_contact* blank = log->contactAt(0);
    ASSERT_TRUE(blank->isBlank());
    // The blank entry does not take the values itself. A new contact is put in front of it, and
    // the same blank object moves from index 0 to 1.
    EXPECT_TRUE(blank->assign(from));
    ASSERT_EQ(log->contactTotal(), 2);
    EXPECT_EQ(log->contactAt(0)->callText, "G4DDD");
    EXPECT_EQ(log->contactAt(0)->manualCountry, "GM");
    EXPECT_EQ(log->contactAt(1), blank);
    EXPECT_EQ(blank->callText, "");
}

TEST_F(Contacts, CopyingARangeOfSerialsIntoASecondFile)
{
    contest* log = createCurrent(dir.file("src.qzv"));
    ASSERT_NE(log, nullptr);
    for (int i = 1; i <= 5; ++i)
        addContact(*log, "G" + std::to_string(i) + "AAA")->serialSent = "00" + std::to_string(i);

    dir.write("copy.qzv", "");
    // The range is given in serials, 2 to 4, both ends included.
    QZVParams params(::open(dir.file("copy.qzv").c_str(), O_RDWR), 2, 4);
    // The header is written once ahead of the contacts and again after them, when the number
    // written is known. In between the flag is off.
    params.writeHeaderNow = true;
    log->writeHeader(&params);
    params.writeHeaderNow = false;
    int passed = 0;
    for (log_contact* entry : log->contacts) {
        ++passed;
        // A true answer means that no later contact can be in the range. Serial 4 ends the loop,
        // so four contacts are looked at, three are written, and serial 5 is not reached.
        if (saveIfSelected(*entry, params))
            break;
    }
    params.writeHeaderNow = true;
    log->writeHeader(&params);
    ::close(params.handle);
    EXPECT_EQ(passed, 4);
    EXPECT_EQ(params.written, 3);
    EXPECT_EQ(log->highestBlock, 5); // the own file's state is not touched by the copy

    theApp->closeCurrent();
    contest* copy = openCurrent(dir.file("copy.qzv"));
    ASSERT_NE(copy, nullptr);
    // Three copied contacts and the blank entry.
    ASSERT_EQ(copy->contactTotal(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(copy->contactAt(i)->callText, "G" + std::to_string(i + 2) + "AAA");
        // Numbering starts afresh in the copy: serial 2, from block 2 of the source, gets block 1
        // and the key 65536.
        EXPECT_EQ(copy->contactAt(i)->key, keyOfBlock(i + 1));
    }
}

TEST_F(Contacts, TheBestDxContactIsTheEarliestHighestScoringValidOne)
{
    // The three highest scores, 900, 800 and 700, belong to a deleted contact, a non-scoring one
    // and an invalid call. That leaves 300 twice, and the earlier of the two has to win.
    contest log{context};
    struct Entry {
        const char* call;
        std::uint16_t flags;
        int score;
    } entries[] = {
        {"G1AAA", 0, 100}, {"G2BBB", cfDeleted, 900}, {"G3CCC", cfNonScoring, 800}, {"G4DDD", 0, 300},
        {"X", 0, 700},     {"G5EEE", 0, 300},         {"G6FFF", cfBackpacker, 250},
    };
    std::uint32_t key = 0;
    for (const Entry& e : entries) {
        auto* c = new log_contact(log);
        c->setCall(e.call);
        // Parsing sets the result that tells a valid call from an invalid one such as X.
        c->callParts.parse(c->callText);
        c->flags = e.flags;
        c->score = e.score;
        // These contacts are never saved, so they get rising keys here to put them in order.
        c->key = ++key;
        log.contacts.insert(c);
    }
    ASSERT_NE(log.bestDxContact(), nullptr);
    EXPECT_EQ(log.bestDxContact()->callText, "G4DDD");
    // Index 3 is G4DDD. Once it is a duplicate, G5EEE with the same 300 comes next, ahead of the
    // 250.
    log.contacts[3]->callParts.valRes = CS_DUPLICATE;
    EXPECT_EQ(log.bestDxContact()->callText, "G5EEE");
}

TEST_F(Contacts, LoadingUpperCasesTheCallAndResetsTheChecks)
{
    Strings fields = contactFields(1, "65536", "g1aaa/p");
    // 32896 is 0x8080, which has the top one of the 16 bits set, so it would not survive a signed
    // 16-bit reading.
    fields[2] = "32896";
    contest* log = openCurrent(writeFile("l.qzv", headerFields(1), {fields}));
    ASSERT_NE(log, nullptr);
    log_contact& c = *log->contactAt(0);
    EXPECT_EQ(c.callText, "G1AAA/P");
    EXPECT_EQ(c.flags, 0x8080);
    EXPECT_EQ(c.when.date, "031214");
    EXPECT_EQ(c.when.time, "0905");
    EXPECT_EQ(c.serialRcvd, "012");
}

TEST_F(Contacts, NumberFieldsReadAsTheGeneralReaderReadsThem)
{
    // Plain digits, as the program writes them, and what a hand-edited or damaged file holds:
    // each as the flags of one block and as the score of another, whose score is kept as entered.
    const char* const texts[] = {"32896", "0", " 12", "+8", "-1", "0x10", "128ab", "", "7 ", "6553x", "00042", "-0"};
    const std::size_t count = std::size(texts);
    std::vector<Strings> blocks;
    // The first twelve blocks vary the flags and the next twelve the score, so block 13 has the
    // first text as its score.
    for (std::size_t i = 0; i < 2 * count; ++i) {
        Strings fields = contactFields(static_cast<int>(i) + 1, std::to_string((i + 1) * 65536), "G1AAA");
        if (i < count) {
            fields[2] = texts[i];
        } else {
            fields[2] = std::to_string(cfManualScore);
            fields[17] = texts[i - count];
        }
        blocks.push_back(fields);
    }
    contest* log = openCurrent(writeFile("n.qzv", headerFields(static_cast<int>(blocks.size())), blocks));
    ASSERT_NE(log, nullptr);
    // Within their widths, the fields' whole texts.
    const auto read = [](std::string_view text, std::size_t width) {
        // The expected value is read from the whole text, which is a fair comparison only if the
        // field is wide enough to hold it.
        EXPECT_LE(text.size(), width);
        return leadingNumber(text);
    };
    for (std::size_t i = 0; i < count; ++i) {
        // The flags have 16 bits, so the expected number is cut to them too: -1 is compared as
        // 65535.
        EXPECT_EQ(log->contactAt(static_cast<int>(i))->flags,
                  static_cast<std::uint16_t>(read(texts[i], contact_width::wFlags)))
            << texts[i];
        EXPECT_EQ(log->contactAt(static_cast<int>(count + i))->score,
                  static_cast<int>(read(texts[i], contact_width::wScore)))
            << texts[i];
    }
}

TEST_F(Contacts, ASaveThatCannotBeWrittenFailsAndTheHeaderClaimsOnlyWhatWasWritten)
{
    const std::string path = dir.file("disk.qzv");
    contest* log = createCurrent(path);
    ASSERT_NE(log, nullptr);
    ASSERT_NE(addContact(*log, "G1AAA"), nullptr);
    const std::string before = dir.read("disk.qzv");
    int accepted = 1;
    {
        // The disk is full from the present end of the file on.
        FileSizeLimit disk(before.size());
        // The file may have room left after its first contact, so some of these can still fit.
        // They are counted, not assumed, and the limit of 20 ends the loop if no save fails.
        for (int n = 0; n < 20 && addContact(*log, "G2BBB") != nullptr; ++n)
            ++accepted;
    }
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages.back(), "Failed to write " + path + ": File too large");
    // The accepted contacts and the blank entry: the one that failed is not kept, and its block
    // stays the next to take.
    EXPECT_EQ(log->contactTotal(), accepted + 1);
    EXPECT_EQ(log->nextBlock, accepted + 1);
    theApp->closeCurrent();
    EXPECT_EQ(dir.read("disk.qzv").substr(256, 256), before.substr(256, 256)) << "the first contact is intact";

    messages.messages.clear();
    log = openCurrent(path);
    ASSERT_NE(log, nullptr);
    // The count in the header has to match the contacts found, or the file would not load as
    // whole.
    EXPECT_EQ(log->contactCount, accepted) << "the header counts only what was written";
    EXPECT_TRUE(log->loadedWhole());
    EXPECT_TRUE(messages.messages.empty());
}
