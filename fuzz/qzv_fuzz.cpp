// Opens arbitrary bytes as a contest file, read-only and then for writing, and walks what was
// loaded; then edits it as a user does: a malformed or truncated file must never crash nor read
// past a buffer.
#include "fuzz_support.h"
#include "log/contact_editor.h"
#include "log/contest.h"

namespace {

void openAndWalk(const std::string& path, bool readOnly)
{
    static ContestContext context;
    contest log(context);
    log.readOnly = readOnly;
    if (log.open(path, false, -1)) {
        for (int i = 0; i < log.contactTotal() && !readOnly; ++i)
            log.contactAt(i)->save(); // a re-save writes the block it came from
        log.bestDxContact();
        log.rescoreAll();
    }
}

// A change of the first contact, an addition, and every undo and redo of them: the editor reads
// the file's stored scores and the bytes each step writes over.
void editAndUndo(const std::string& path)
{
    static ContestContext context;
    contest log(context);
    log.readOnly = true;
    if (!log.open(path, false, -1))
        return;
    ContactEditor editor(log);
    if (log.contactTotal() > 1) {
        contest_contact changed(log, FilledFromBlock{});
        changed.copyFrom(*log.contactAt(0));
        changed.flags ^= cfDeleted;
        editor.change(0, changed);
    }
    editor.add(contest_contact(log));
    while (editor.undo()) {
    }
    while (editor.redo()) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietMessages();
    const fuzz::InputFile input("tavrin_qzv_fuzz", ".qzv", data, size);
    openAndWalk(input.path(), true);
    openAndWalk(input.path(), false);
    editAndUndo(input.path());
    return 0;
}
