#pragma once
// Changes to the contacts of an open contest, as the user makes them: a contact's fields or
// flags changed, a contact added. Each change is made in memory, the contest rescored, and the
// contest file rewritten through ContestFileWriter with only the blocks the change touched
// (and block 0) differing from what was there, so that every other contact keeps its key, its
// block and its very bytes. The changes since the editor was made can be undone and redone;
// undoing writes back the bytes the blocks had before.
//
// A contest file that changed on disk since the contest was read (another program, another
// window) is never written over: the change is refused with a message.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class contest;
class contest_contact;
class log_contact;

class ContactEditor {
public:
    explicit ContactEditor(contest& log);
    ~ContactEditor();
    ContactEditor(const ContactEditor&) = delete;
    ContactEditor& operator=(const ContactEditor&) = delete;

    contest& log() const { return log_; }

    // Makes entry `entry` of the contest (an index of contactAt, not the blank entry) what
    // `edited` holds: every field and flag that copyFrom copies; the key and block stay. The
    // score is kept only with cfManualScore; otherwise scoring computes it afresh. The contest
    // is rescored and saved. False after a message; the contest and its file are then as they
    // were.
    bool change(int entry, const contest_contact& edited);
    // Adds a contact with what `entry` holds as the contest's newest: the next block and that
    // block's key. Rescored and saved as change is. The new entry's index, or -1 after a message
    // (the contest and its file as they were).
    int add(const contest_contact& entry);

    bool canUndo() const;
    bool canRedo() const;
    // Takes back the last change not undone (or makes again the last one undone): its blocks
    // get back the bytes they had, the contest is rescored and its file saved. False after a
    // message; nothing is changed then and the history stays as it was.
    bool undo();
    bool redo();
    // What undo or redo would do, for a menu: "change of 013 G4ABC", "addition of 042 F6XYZ";
    // empty when there is nothing.
    std::string undoText() const;
    std::string redoText() const;

    // The entry index of the contact stored in block blockNo, or -1: the block of the contact
    // that the last change, undo or redo touched is lastBlock().
    int entryOfBlock(int blockNo) const;
    int lastBlock() const { return lastBlock_; }

private:
    struct Step; // one change: the blocks it touched, their bytes before and after, the file's size
    contest& log_;
    std::vector<Step> done_;   // oldest first
    std::vector<Step> undone_; // the last undone last
    int lastBlock_ = 0;
    std::vector<std::int32_t> startScores_; // by block: the score the block holds, which an open starts from

    // The start score of a block, room made for it.
    std::int32_t& startScore(int blockNo);

    // Writes the contest file as it is with block blockNo made bytes, block 0 what the contest
    // now announces and the file size (a fresh step: at least to the block's end); the bytes the
    // block had and the sizes go into a fresh step. False after a message, the file untouched.
    bool write(int blockNo, const std::string& bytes, std::optional<long long> size, Step* fresh);
    // The history after a step made anew: the redos are gone.
    void record(Step step);
    // Makes the contact what change makes it (its block's score the one a rescoring starts it
    // from), rescores the contest and saves it; after a failed save the contact and every
    // score are as they were.
    template <class Change, class Save>
    bool amend(log_contact& contact, Change change, Save save);
    // Undo (backwards) or redo: restores the last step of from and moves it to to.
    bool replay(std::vector<Step>& from, std::vector<Step>& to, bool backwards);
    // Gives the step's block the bytes and the file the size it had before the step (backwards)
    // or after it, in memory and in the file; false after a message with both as they were.
    bool restore(const Step& step, bool backwards);
};
