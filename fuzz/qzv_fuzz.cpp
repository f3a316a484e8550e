// Opens arbitrary bytes as a contest file, read-only and then for writing, and walks what was
// loaded: a malformed or truncated file must never crash nor read past a buffer.
#include "log/contest.h"
#include "silent_sink.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

void writeFile(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return;
    if (size)
        std::fwrite(data, 1, size, out);
    std::fclose(out);
}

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
    static SilentSink sink;
    static ScopedMessageSink scope(sink);
    static const std::string path = "/tmp/qzv_fuzz_" + std::to_string(getpid()) + ".qzv";

    writeFile(path, data, size);
    openAndWalk(path, true);
    openAndWalk(path, false);
    unlink(path.c_str());
    return 0;
}
