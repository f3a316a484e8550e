// Reads arbitrary bytes as an EDI file: the reader's events must be well formed (line numbers
// rising, no line end inside a text, section names without "]"), and the same bytes imported
// into a contest in a bare context must never crash, keeping every record it accepts; its
// records make the same contest whether read on a thread of their own or not.
#include "exchange/edi/edi_import.h"
#include "exchange/edi/edi_reader.h"
#include "fuzz_support.h"
#include "import_target.h"
#include "log/contest.h"

#include <vector>

namespace {

using fuzz::check;

bool oneLine(std::string_view text)
{
    return text.find_first_of("\r\n") == std::string_view::npos;
}

class Checker : public EdiHandler {
public:
    void onSection(std::string_view name, std::string_view argument, int line) override
    {
        at(line);
        check(oneLine(name) && oneLine(argument), "line end in a section");
        check(name.find(']') == std::string_view::npos && name.find(';') == std::string_view::npos,
              "section name not cut at ] or ;");
    }
    void onHeaderValue(std::string_view key, std::string_view value, int line) override
    {
        at(line);
        check(oneLine(key) && oneLine(value), "line end in a header value");
        check(key.find('=') == std::string_view::npos, "key holds =");
    }
    void onRemark(std::string_view text, int line) override
    {
        at(line);
        check(oneLine(text) && !text.empty(), "remark not one line");
    }
    void onRecord(const std::vector<std::string_view>& fields, int line) override
    {
        at(line);
        check(!fields.empty(), "record without fields");
        for (std::string_view field : fields)
            check(oneLine(field) && field.find(';') == std::string_view::npos, "field not split");
        ++records;
    }
    int records = 0;

private:
    void at(int line)
    {
        check(line > last_, "line numbers not rising");
        last_ = line;
    }
    int last_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes = fuzz::text(data, size);
    Checker checker;
    readEdi(bytes, checker);

    fuzz::quietMessages();
    ContestContext context;
    contest log(context);
    EdiImport result = importEdi(bytes, log);
    check(result.contacts == log.contactTotal(), "contacts not all kept");
    check(result.contacts + int(result.problems.size()) == checker.records, "a record neither kept nor reported");
    checkReadApart("tavrin_edi_reader_fuzz_apart",
                   [&](ImportRecords& records, std::size_t least) { importEdiRecords(bytes, records, least); });
    return 0;
}
