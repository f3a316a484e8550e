// Opens arbitrary bytes as a contest file, read-only and then for writing, and walks what was
// loaded: a malformed or truncated file must never crash nor read past a buffer.
#include "fuzz_support.h"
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietMessages();
    const fuzz::InputFile input("tavrin_qzv_fuzz", ".qzv", data, size);
    openAndWalk(input.path(), true);
    openAndWalk(input.path(), false);
    return 0;
}
