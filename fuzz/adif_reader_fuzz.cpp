// Reads arbitrary bytes as an ADIF file twice, in blocks of the default size and in tiny
// blocks, and checks that every event's data is well formed, that the events come in their
// order, and that both readings report the same. With TAVRIN_FUZZ_PRINT set in the
// environment each event is printed on stderr, to see what a replayed input does.
#include "exchange/adif/adif_reader.h"
#include "fuzz_support.h"

#include <vector>

namespace {

using fuzz::check;

bool hasAny(std::string_view text, std::string_view bytes)
{
    return text.find_first_of(bytes) != std::string_view::npos;
}

// Keeps every event as text, so two readings can be compared, and checks each as it comes.
class Checker : public ADIFImportHandler {
public:
    explicit Checker(bool print) : print_(print) {}

    void OnErrorFileOpen(std::string_view Filename) override
    {
        check(events_.empty(), "open failure after other events");
        add("error", Filename);
    }
    bool OnFileOpen(std::string_view Filename) override
    {
        check(events_.empty(), "file open after other events");
        return add("open", Filename);
    }
    bool OnHeader(std::string_view Header) override
    {
        check(events_.size() == 1, "header not right after the open");
        check(!hasAny(Header, "<"), "header text holds a tag");
        return add("header", Header);
    }
    bool OnFieldDecode(std::string_view Fieldname, int FieldLength, std::string_view FieldType,
                       std::string_view FieldContent) override
    {
        checkInRecords();
        check(!hasAny(Fieldname, " :>abcdefghijklmnopqrstuvwxyz"), "field name not upper-cased and trimmed");
        check(Fieldname != "EOR", "end of record reported as a field");
        check(!hasAny(FieldType, " >abcdefghijklmnopqrstuvwxyz"), "field type not upper-cased and trimmed");
        check(FieldLength >= 0, "negative field length");
        check(FieldContent.size() == static_cast<size_t>(FieldLength), "content not of the field's length");
        return add("field", std::string(Fieldname) + "|" + std::to_string(FieldLength) + "|" + std::string(FieldType) +
                                "|" + std::string(FieldContent));
    }
    bool OnEndOfRecord() override
    {
        checkInRecords();
        return add("eor", "");
    }
    bool OnFieldPastEnd(std::string_view Fieldname, int FieldLength) override
    {
        checkInRecords();
        check(FieldLength > 0, "a field past the end without a length");
        return add("past end", std::string(Fieldname) + "|" + std::to_string(FieldLength));
    }
    void OnEndOfFile(std::string_view Filename) override
    {
        check(!events_.empty() && events_[0].rfind("open", 0) == 0, "end without an open");
        add("end", Filename);
    }

    const std::vector<std::string>& events() const { return events_; }

private:
    void checkInRecords() const
    {
        check(events_.size() >= 2 && events_[1].rfind("header", 0) == 0, "field before the header");
        check(events_.back().rfind("end", 0) != 0, "event after the end");
    }

    bool add(const char* kind, std::string_view data)
    {
        events_.push_back(std::string(kind) + " " + std::string(data));
        if (print_)
            std::fprintf(stderr, "%s\n", events_.back().c_str());
        return true;
    }

    bool print_;
    std::vector<std::string> events_;
};

// The events of the file read in blocks of readSize, or of its bytes given whole when readSize
// is 0.
std::vector<std::string> readAs(const std::string& path, std::string_view bytes, size_t readSize, bool print)
{
    TADIFImport reader(readSize == 0 ? 1 : readSize);
    reader.Filename = path;
    Checker checker(print);
    if (readSize == 0)
        reader.Execute(bytes, checker);
    else
        reader.Execute(checker);
    const std::vector<std::string>& events = checker.events();
    check(!events.empty() && events.back().rfind("end", 0) == 0, "the end is not the last event");
    return events;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::InputFile input("tavrin_adif_fuzz", ".adi", data, size);
    const std::string& path = input.path();

    static const bool print = std::getenv("TAVRIN_FUZZ_PRINT") != nullptr;
    const std::string_view bytes = fuzz::text(data, size);
    const std::vector<std::string> whole = readAs(path, bytes, 64 * 1024, print);
    check(readAs(path, bytes, 1 + size % 5, false) == whole, "the block size changes the events");
    check(readAs(path, bytes, 0, false) == whole, "bytes given whole read otherwise than the file");
    if (size > 0 && data[0] == '<')
        check(whole[1] == "header ", "no empty header for a file without header text");
    return 0;
}
