// Contacts changed, added and undone in a contest opened for viewing, each saved at once: the
// file is what a fresh open scores exactly as the editor's contest, the blocks not touched keep
// their bytes, and a file that changed on disk or may not be written is never written over.

#include "log/contact_editor.h"

#include "log/contest.h"
#include "log/scoring.h"
#include "session/contest_app.h"
#include "support/contest_workspace.h"
#include "support/log_fixture.h"
#include "support/message_recorder.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// What scoring leaves on one contact.
struct Marks {
    // The key takes part in the comparison, so two contests agree only when their contacts carry
    // the same keys as well as the same scores.
    std::uint32_t key;
    int blockNo;
    std::string call;
    std::string loc;
    int score;
    bool valid, newSquare, newCountry, newDistrict;
    int callCheck;
    bool operator==(const Marks&) const = default;
};

// GoogleTest finds this through the type's namespace and uses it to show a failed comparison. The
// key is not printed, so two contacts that differ in nothing else look alike in the output.
void PrintTo(const Marks& m, std::ostream* out)
{
    *out << m.blockNo << " " << m.call << " " << m.loc << " score " << m.score << " valid " << m.valid << " new "
         << m.newSquare << m.newCountry << m.newDistrict << " call " << m.callCheck;
}

// A contest's result as plain values. The defaulted comparison goes through the contacts in order,
// so the same contacts in another order count as a difference.
struct Scored {
    std::vector<Marks> contacts;
    long long points;
    int squares, countries, districts, maxSerial;
    long long overall;
    bool operator==(const Scored&) const = default;
};

void PrintTo(const Scored& s, std::ostream* out)
{
    *out << "points " << s.points << " squares " << s.squares << " countries " << s.countries << " districts "
         << s.districts << " serial " << s.maxSerial << " overall " << s.overall << "\n";
    for (const Marks& m : s.contacts) {
        PrintTo(m, out);
        *out << "\n";
    }
}

// Copies the values out, strings included, so a result can be kept and compared after the contest
// has changed or been closed; fresh() depends on this.
Scored scored(contest& log)
{
    Scored result{{},
                  log.scoreTotal,
                  log.squareTotal,
                  log.countryTotal,
                  log.districtTotal,
                  log.maxSerialSent,
                  overallScore(log).score};
    // The blank entry stands in the list beside the stored contacts and is skipped, so the result
    // has one element for each real contact, in the contest's order.
    for (log_contact* c : log.contacts)
        if (!c->isBlank())
            result.contacts.push_back({c->key, c->blockNo, std::string(c->callText), std::string(c->locValue.loc),
                                       c->score, c->valid, c->newSquare, c->newCountry, c->newDistrict,
                                       c->callParts.valRes});
    return result;
}

Qso qso(const char* time, const std::string& call, const char* loc)
{
    Qso made;
    made.time = time;
    made.call = call;
    made.loc = loc;
    return made;
}

// The contacts lie in four different squares, IO91, JN18, IO81 and JO20, so an edit can move one
// into a square that another already has. In the file, contact i counted from 0 stands in block i
// + 1, as block 0 is the header.
std::vector<Qso> fourContacts()
{
    std::vector<Qso> qsos = {qso("12:00", "G4ABC", "IO91VL"), qso("12:05", "F6KXX", "JN18AB"),
                             qso("12:10", "GW4DEF", "IO81LP"), qso("12:20", "ON4XYZ", "JO20AA")};
    // The third contact carries a score entered by hand, so the tests also cover one that does not
    // follow from its locator; a later case clears the flag.
    qsos[2].flags = cfManualScore;
    qsos[2].score = 777;
    return qsos;
}

void multipliers(contest& log)
{
    log.locatorMult = true;
    log.countryMult = true;
}

// The members are built before the constructor's body runs, so messages exists by the time the
// contest is opened. Each test starts with a new workspace, and original holds the bytes that an
// undo has to give back.
class ContactEditing : public ::testing::Test {
protected:
    ContactEditing()
    {
        // As another program may leave it: no room after its last contact, so an addition grows it.
        workspace.write("c.QZV", multipliers, fourContacts());
        // Five blocks are the header and the four contacts, 1280 bytes at 256 a block. Whatever
        // follows them is cut off before the contest is opened.
        original = workspace.dir.read("c.QZV").substr(0, 5 * blockSize);
        workspace.dir.write("c.QZV", original);
        log = &workspace.open("c.QZV");
    }

    // The contest as a fresh open of its file scores it.
    Scored fresh()
    {
        // Scoring a copy keeps the file under edit from being opened a second time.
        fs::copy_file(workspace.dir.file("c.QZV"), workspace.dir.file("fresh.QZV"),
                      fs::copy_options::overwrite_existing);
        // This open has a recorder of its own, whose messages are printed if it fails.
        MessageRecorder quiet;
        EXPECT_TRUE(theApp->openLog("fresh.QZV", false, false, true, -1)) << testing::PrintToString(quiet.messages);
        // The values have to be taken before closeCurrent() ends the contest they come from.
        Scored result = scored(*currentContestLog());
        theApp->closeCurrent();
        // Opening the copy made it the current contest, so the edited one is made current again
        // before the test goes on.
        currentContest = log;
        return result;
    }

    // A copy of entry i with a change made to it.
    template <class Change>
    log_contact edited(int i, Change change)
    {
        log_contact copy(*log);
        // copyFrom leaves the key and the block number alone, so the copy carries contents but not
        // identity. The index handed to ContactEditor::change says which entry is meant, and the
        // contest itself is untouched until then.
        copy.copyFrom(*log->contactAt(i));
        change(copy);
        return copy;
    }

    // Reads the disk at each call, so it shows what has really been saved.
    std::string file() const { return workspace.dir.read("c.QZV"); }

    ContestWorkspace workspace;
    std::string original;
    contest* log = nullptr;
    MessageRecorder messages;
};

// The bytes of block n of a file, or empty past its end.
std::string blockOf(const std::string& bytes, int n)
{
    // substr throws when its start lies beyond the end, so such a block is answered as empty.
    // Block 5 of a five-block file starts at 1280, which is that file's size.
    const std::size_t at = static_cast<std::size_t>(n) * blockSize;
    return at >= bytes.size() ? std::string() : bytes.substr(at, blockSize);
}

} // namespace

// Each case edits the first contact, at first in IO91VL, and undoes the edit, so the next case
// starts from the same contest.
TEST_F(ContactEditing, AChangedLocatorScoresAsAFreshOpenOfTheSavedFile)
{
    struct Case {
        const char* loc;
        const char* why;
    };
    // JN18AC and jn18ab fall in the square of the second contact. The earlier contact then has the
    // square first, so the marks of a contact that was not edited change as well.
    const Case cases[] = {
        {"JO01AA", "another square, further"},
        {"JN18AC", "the square of a later contact, which is new no more"},
        {"IO9", "invalid: no distance is kept"},
        {"", "blank"},
        {"jn18ab", "lower case, a square worked later"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ContactEditor editor(*log);
        const Scored before = scored(*log);
        ASSERT_TRUE(editor.change(0, edited(0, [&](log_contact& e) { e.locValue.loc = c.loc; })))
            << testing::PrintToString(messages.messages);
        EXPECT_EQ(scored(*log), fresh());
        // Without this, an edit that changed nothing would pass the comparison with the fresh
        // open.
        EXPECT_NE(scored(*log).contacts[0].score, before.contacts[0].score);
        ASSERT_TRUE(editor.undo());
        EXPECT_EQ(scored(*log), before);
    }
    EXPECT_EQ(file(), original);
    EXPECT_EQ(messages.messages, std::vector<std::string>{});
}

TEST_F(ContactEditing, AnAddedDuplicateIsMarkedAsAFreshOpenMarksIt)
{
    ContactEditor editor(*log);
    log_contact entry(*log);
    // The added /P does not make another station of it: this is a duplicate of G4ABC in block 1.
    // The lower case shows that the call is stored in capitals.
    entry.setCall("g4abc/p");
    entry.locValue.loc = "IO91VL";
    entry.when.setDate("14/12/03", true);
    entry.when.setTime("12:30", true);
    const int index = editor.add(entry);
    // The four contacts have indexes 0 to 3, so the new one gets 4, while its block is 5 because
    // the header takes block 0.
    ASSERT_EQ(index, 4) << testing::PrintToString(messages.messages);
    const log_contact& added = *log->contactAt(index);
    EXPECT_EQ(added.blockNo, 5);
    // A new contact's key follows from its block: 5 times 65536 is 327680.
    EXPECT_EQ(added.key, keyOfBlock(5));
    EXPECT_EQ(std::string(added.callText), "G4ABC/P");
    EXPECT_EQ(std::string(added.serialSent), "005") << "the next serial";
    EXPECT_EQ(added.callParts.valRes, CS_DUPLICATE);
    EXPECT_EQ(scored(*log), fresh());
    EXPECT_EQ(log->maxSerialSent, 5);
    EXPECT_EQ(editor.undoText(), "addition of 005 G4ABC/P");
    EXPECT_EQ(editor.lastBlock(), 5);
    EXPECT_EQ(editor.entryOfBlock(5), 4);
    // The file had no spare room, so the addition lengthens it by exactly one block.
    EXPECT_EQ(file().size(), original.size() + blockSize);

    // Making the first one deleted makes the added one count.
    ASSERT_TRUE(editor.change(0, edited(0, [](log_contact& e) { e.flags |= cfDeleted; })));
    // The edit was to entry 0, yet the mark of entry 4 has to change: with the first G4ABC
    // deleted, G4ABC/P is a duplicate no more.
    EXPECT_EQ(log->contactAt(4)->callParts.valRes, CS_OK);
    EXPECT_EQ(scored(*log), fresh());
    EXPECT_EQ(messages.messages, std::vector<std::string>{});
}

TEST_F(ContactEditing, UndoGivesTheFileBackByteForByteAndRedoTheStateAfterTheChange)
{
    // make gets the editor as an argument because the loop builds a new one for each case. text is
    // expected both from undoText() after the change and from redoText() after the undo.
    struct Case {
        const char* why;
        std::function<bool(ContactEditor&)> make;
        const char* text;
    };
    const Case cases[] = {
        {"delete",
         [&](ContactEditor& e) { return e.change(1, edited(1, [](log_contact& c) { c.flags |= cfDeleted; })); },
         "change of 2 F6KXX"},
        {"change of call and serial",
         [&](ContactEditor& e) {
             // The text names the contact as it is after the change, with 013 PA3ZZZ in place of
             // the old serial and ON4XYZ. The serial appears as it is held, so one from the file
             // reads 2 and not 002.
             return e.change(3, edited(3, [](log_contact& c) {
                                 c.setCall("PA3ZZZ");
                                 c.serialSent = "013";
                             }));
         },
         "change of 013 PA3ZZZ"},
        {"manual score taken off",
         [&](ContactEditor& e) {
             return e.change(2,
                             edited(2, [](log_contact& c) { c.flags &= static_cast<std::uint16_t>(~cfManualScore); }));
         },
         "change of 3 GW4DEF"},
        {"addition",
         [&](ContactEditor& e) {
             log_contact entry(*log);
             entry.setCall("G0NEW");
             return e.add(entry) == 4;
         },
         "addition of 005 G0NEW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ContactEditor editor(*log);
        const Scored before = scored(*log);
        ASSERT_TRUE(c.make(editor)) << testing::PrintToString(messages.messages);
        const std::string after = file();
        const Scored changed = scored(*log);
        EXPECT_EQ(editor.undoText(), c.text);
        // Blocks 1 to 4 are the original contacts, and those not edited must keep their bytes. The
        // header in block 0 is left out of the comparison. After the addition lastBlock() is 5, so
        // all four are compared.
        for (int n = 1; n <= 4; ++n) {
            if (n != editor.lastBlock()) {
                EXPECT_EQ(blockOf(after, n), blockOf(original, n)) << "block " << n;
            }
        }

        ASSERT_TRUE(editor.undo());
        // Undoing the addition has to shorten the file from six blocks to five, not merely blank
        // the last one.
        EXPECT_EQ(file(), original) << "the size too";
        EXPECT_EQ(scored(*log), before);
        EXPECT_FALSE(editor.canUndo());
        EXPECT_EQ(editor.redoText(), c.text);

        ASSERT_TRUE(editor.redo());
        // The redo must write the very bytes of the first change; for the addition that includes
        // the block's number, key and serial.
        EXPECT_EQ(file(), after);
        EXPECT_EQ(scored(*log), changed);
        EXPECT_EQ(scored(*log), fresh());
        // A second undo leaves the file and the contest as the next case expects them, and shows
        // that a redone change can be undone again.
        ASSERT_TRUE(editor.undo());
        EXPECT_EQ(file(), original);
    }
    EXPECT_EQ(messages.messages, std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(workspace.dir.path() / "c.QZD")) << "an edit adds no station details";
}

TEST_F(ContactEditing, AChangeAfterAnUndoDropsTheRedo)
{
    ContactEditor editor(*log);
    ASSERT_TRUE(editor.change(0, edited(0, [](log_contact& c) { c.comments = "first"; })));
    ASSERT_TRUE(editor.undo());
    // This change takes the place of the undone one in the history, so "first" can no longer be
    // brought back.
    ASSERT_TRUE(editor.change(1, edited(1, [](log_contact& c) { c.comments = "second"; })));
    EXPECT_FALSE(editor.canRedo());
    EXPECT_EQ(editor.redoText(), "");
    EXPECT_EQ(editor.undoText(), "change of 2 F6KXX");
    ASSERT_TRUE(editor.undo());
    // One undo has emptied the history; a further one answers false and leaves the file as it is.
    EXPECT_FALSE(editor.undo());
    EXPECT_EQ(file(), original);
}

TEST_F(ContactEditing, AFileChangedOnDiskOrReadOnlyIsNotWrittenOver)
{
    const Scored before = scored(*log);
    struct Case {
        const char* why;
        std::function<void()> otherWriter;
        std::string message;
    };
    const std::string path = workspace.dir.file("c.QZV");
    const std::string name = "c.QZV"; // as the contest was opened
    const Case cases[] = {
        {"rewritten in place", [&] { workspace.dir.write("c.QZV", original.substr(0, 3 * blockSize)); },
         name + ": changed by another program since it was opened; open it again to change its contacts"},
        {"read only", [&] { ::chmod(path.c_str(), 0444); }, "File is Read Only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each round starts from the original bytes, as the case before may have left a shorter
        // file.
        workspace.dir.write("c.QZV", original);
        // The stamp is taken after the test's own write and before the other writer's. Taken
        // earlier, it would make the test's write look like a foreign change; taken later, it
        // would hide the change under test.
        log->fileStamp = stampOf(path);
        c.otherWriter();
        // What the other writer left, here perhaps just three blocks, is what must survive both
        // refused edits.
        const std::string theirs = file();
        // The editor is built after the other writer has finished, so the difference has to be
        // found from the stamp held by the contest.
        ContactEditor editor(*log);
        messages.messages.clear();
        EXPECT_FALSE(editor.change(0, edited(0, [](log_contact& e) { e.locValue.loc = "JO01AA"; })));
        EXPECT_EQ(messages.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(file(), theirs);
        EXPECT_EQ(scored(*log), before) << "memory as it was";
        EXPECT_FALSE(editor.canUndo());
        log_contact entry(*log);
        entry.setCall("G0NEW");
        EXPECT_EQ(editor.add(entry), -1);
        // The total includes the blank entry: four contacts and one make 5. Block 5 also stays the
        // next to take, so a refused addition uses up no number.
        EXPECT_EQ(log->contactTotal(), 5);
        EXPECT_EQ(log->nextBlock, 5);
        EXPECT_EQ(file(), theirs);
        ::chmod(path.c_str(), 0644);
    }
}

TEST_F(ContactEditing, ADamagedBlockKeepsItsBytesThroughAnEdit)
{
    // Block 2 carries another block's number: the open cannot read it.
    std::string damaged = original;
    // Block 2 starts at byte 512, and the contact put there says it belongs to block 9.
    damaged.replace(2 * blockSize, blockSize, qzvBlock(contactFields(9, "131072", "G4BAD")));
    workspace.dir.write("d.QZV", damaged);
    contest& other = workspace.open("d.QZV");
    // Three contacts could be read, and the blank entry makes four. Block 3 is now entry 1 rather
    // than 2, so an index can no longer be worked out from a block number and entryOfBlock() has
    // to be asked.
    ASSERT_EQ(other.contactTotal(), 4);
    ContactEditor editor(other);
    const int third = editor.entryOfBlock(3);
    ASSERT_EQ(third, 1);
    log_contact copy(other);
    copy.copyFrom(*other.contactAt(third));
    copy.comments = "edited";
    ASSERT_TRUE(editor.change(third, copy)) << testing::PrintToString(messages.messages);
    const std::string after = workspace.dir.read("d.QZV");
    // The contest has no entry for block 2, so the save must carry its bytes over from the file
    // instead of building them from memory.
    EXPECT_EQ(blockOf(after, 2), blockOf(damaged, 2));
    EXPECT_NE(blockOf(after, 3), blockOf(damaged, 3));
    EXPECT_EQ(editor.entryOfBlock(2), -1);
    ASSERT_TRUE(editor.undo());
    EXPECT_EQ(workspace.dir.read("d.QZV"), damaged);
}

TEST_F(ContactEditing, AKillDuringASaveLeavesAWholeFile)
{
    // The contest made large enough for a save to take a while.
    std::vector<Qso> many = fourContacts();
    // With the first four this makes 4004 contacts, over a megabyte at 256 bytes a block. The
    // calls run from G4AA to G4AZ and then repeat.
    for (int i = 0; i < 4000; ++i)
        many.push_back(qso("13:00", "G4A" + std::string(1, char('A' + i % 26)), "IO91VL"));
    workspace.write("big.QZV", multipliers, many);
    const std::string earlier = workspace.dir.read("big.QZV");
    contest& big = workspace.open("big.QZV");
    // Built once before any fork, so the parent and each child make the same change.
    auto changed = [&] {
        log_contact copy(big);
        copy.copyFrom(*big.contactAt(0));
        copy.locValue.loc = "JO01AA";
        return copy;
    }();
    // The file after the change. Together with earlier it gives the two whole states between which
    // a child's loop goes back and forth.
    std::string later;
    {
        ContactEditor editor(big);
        ASSERT_TRUE(editor.change(0, changed));
        later = workspace.dir.read("big.QZV");
        ASSERT_TRUE(editor.undo());
        ASSERT_EQ(workspace.dir.read("big.QZV"), earlier);
    }

    auto saving = [&] {
        for (const auto& entry : fs::directory_iterator(workspace.dir.path()))
            if (entry.path().filename().string().starts_with(".big.QZV.tmp-"))
                return true;
        return false;
    };
    // Microseconds from the moment saving() answers true to the kill.
    for (int delay : {0, 300, 2000}) {
        SCOPED_TRACE(delay);
        // The child edits its own copy of the contest in memory; the parent shares nothing with it
        // but the files.
        const pid_t child = ::fork();
        if (child == 0) {
            // The loop ends by itself only if an edit or undo is refused. _exit then leaves
            // without running the destructors and the test framework's exit code that the child
            // inherited from its parent.
            ContactEditor editor(big);
            for (;;)
                if (!editor.change(0, changed) || !editor.undo())
                    _exit(1);
        }
        int status = 0;
        // With WNOHANG, waitpid returns at once and gives the child's id only if it has ended.
        // Without this check the loop would wait forever for a child that failed early.
        while (!saving())
            ASSERT_NE(::waitpid(child, &status, WNOHANG), child) << "the edits ended: " << status;
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        // A child that had exited by itself would have tested no interrupted save.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        const std::string left = workspace.dir.read("big.QZV");
        // Compared as a plain condition, so a failure prints the size and not two files of a
        // megabyte.
        EXPECT_TRUE(left == earlier || left == later) << "a file of " << left.size() << " bytes";
        workspace.dir.write("big.QZV", earlier);
        // The child's saves and the line above have changed the file since the contest last noted
        // its stamp. The next child inherits this value, and with an old one its first edit would
        // be refused.
        big.fileStamp = stampOf(workspace.dir.file("big.QZV"));
    }
}

TEST_F(ContactEditing, AnUndoRefusedKeepsTheHistoryAndTheContest)
{
    ContactEditor editor(*log);
    ASSERT_TRUE(editor.change(0, edited(0, [](log_contact& c) { c.locValue.loc = "JO01AA"; })));
    const Scored changed = scored(*log);
    const std::string theirs = original.substr(0, 4 * blockSize);
    // Another program cuts off the last contact between the change and its undo.
    workspace.dir.write("c.QZV", theirs);
    EXPECT_FALSE(editor.undo());
    EXPECT_EQ(messages.messages.size(), 1u);
    // The refused step stays on the undo side and does not move over to the redo side, in keeping
    // with the contest, which still holds the change.
    EXPECT_TRUE(editor.canUndo());
    EXPECT_FALSE(editor.canRedo());
    EXPECT_EQ(scored(*log), changed);
    EXPECT_EQ(file(), theirs);
}

TEST_F(ContactEditing, StationDetailsAreWrittenBesideTheFileOnlyWhenTheyDiffer)
{
    ContactEditor editor(*log);
    // Changed in memory alone; the edit that follows is what brings the details to disk.
    log->station.club = "Dundry Group";
    ASSERT_TRUE(editor.change(0, edited(0, [](log_contact& c) { c.comments = "one"; })));
    EXPECT_EQ(readStationDetails("c.QZV"), log->station);
    // Noted after the first edit wrote the details, so a second write of the same details would
    // show as a later time.
    const auto written = fs::last_write_time(workspace.dir.path() / "c.QZD");
    ASSERT_TRUE(editor.change(0, edited(0, [](log_contact& c) { c.comments = "two"; })));
    EXPECT_EQ(fs::last_write_time(workspace.dir.path() / "c.QZD"), written) << "not touched when the same";
}

TEST_F(ContactEditing, AnImportedContestKeptOpenCanBeEdited)
{
    ASSERT_TRUE(theApp->openLog("k.QZV", true, false, false, -1));
    contest& imported = *currentContestLog();
    // These contacts are appended by the program instead of being read from a file, which is how
    // the other tests get theirs.
    for (const char* call : {"G4ABC", "F6KXX"}) {
        log_contact entry(imported);
        entry.setCall(call);
        entry.serialSent = call[0] == 'G' ? "001" : "002";
        ASSERT_NE(imported.appendContact(entry), nullptr);
    }
    // This has to come before the editor is built, after the last contact has been appended.
    ASSERT_TRUE(imported.keepOpenAs("k.QZV"));
    ContactEditor editor(imported);
    log_contact copy(imported);
    copy.copyFrom(*imported.contactAt(1));
    copy.setCall("F6ZZZ");
    ASSERT_TRUE(editor.change(1, copy)) << testing::PrintToString(messages.messages);
    EXPECT_EQ(editor.undoText(), "change of 002 F6ZZZ");
}

// Every shape of contact the example holds (duplicates, comments, manual scores ...): deleted,
// each scores as a fresh open scores the saved file, and undone gives the file back.
TEST(ContactEditingExample, EveryContactDeletedAndUndone)
{
    ContestWorkspace workspace(true);
    // The edits are made to a copy, so the example in the source tree keeps its bytes.
    fs::copy_file(std::string(TAVRIN_SOURCE_DIR) + "/examples/144-trophy.qzv", workspace.dir.file("x.qzv"));
    const std::string original = workspace.dir.read("x.qzv");
    contest& log = workspace.open("x.qzv");
    MessageRecorder messages;
    ContactEditor editor(log);
    // The last entry is the blank one, which has no block to change, so the loop stops before it.
    for (int i = 0; i + 1 < log.contactTotal(); ++i) {
        SCOPED_TRACE(i);
        log_contact copy(log);
        copy.copyFrom(*log.contactAt(i));
        // The flag is flipped, not set: a contact that the example already holds as deleted is
        // brought back, so each round makes a real change.
        copy.flags ^= cfDeleted;
        ASSERT_TRUE(editor.change(i, copy));
        fs::copy_file(workspace.dir.file("x.qzv"), workspace.dir.file("fresh.qzv"),
                      fs::copy_options::overwrite_existing);
        ASSERT_TRUE(theApp->openLog("fresh.qzv", false, false, true, -1));
        EXPECT_EQ(scored(*currentContestLog()), scored(log));
        theApp->closeCurrent();
        // The fresh open had taken over as current contest; the edited one must be current again
        // before the undo.
        currentContest = &log;
        ASSERT_TRUE(editor.undo());
        ASSERT_EQ(workspace.dir.read("x.qzv"), original);
    }
    EXPECT_EQ(messages.messages, std::vector<std::string>{});
}

TEST_F(ContactEditing, AnAdditionIsRefusedWhenNoBlockOrItsKeyIsLeft)
{
    // Keys come from the file: the first contact carries the key of block 5, the next to take.
    std::string taken = original;
    // keyOfBlock(5) is 327680. With four contacts the next addition takes block 5 and would get
    // that same key, so it is refused to keep the keys distinct.
    taken.replace(blockSize, blockSize, qzvBlock(contactFields(1, std::to_string(keyOfBlock(5)), "G4KEY")));
    workspace.dir.write("k.QZV", taken);
    contest& other = workspace.open("k.QZV");
    ContactEditor keyTaken(other);
    log_contact entry(other);
    entry.setCall("G0NEW");
    EXPECT_EQ(keyTaken.add(entry), -1);
    EXPECT_EQ(messages.messages,
              std::vector<std::string>{"Cannot add the contact: another contact of k.QZV has the key of block 5"});
    EXPECT_EQ(workspace.dir.read("k.QZV"), taken);

    messages.messages.clear();
    // Moves the counter just past the last usable block, which spares the test from writing a full
    // file.
    log->nextBlock = maxContactBlock + 1;
    ContactEditor full(*log);
    EXPECT_EQ(full.add(entry), -1);
    EXPECT_EQ(messages.messages, std::vector<std::string>{fullFileText()});
    EXPECT_EQ(file(), original);
    EXPECT_FALSE(full.canUndo());
}
