/*
 * Turns EDI bytes into handler calls in a single pass, keeping as its only state the current part
 * of the file and one reused field list. A section line can move the reading to another part, and
 * that part decides whether a following line becomes a header value, a remark or a record. The
 * views passed on point into the caller's bytes, so those must outlive the reading. The tee is
 * itself a handler, so it can stand wherever one is taken.
 */
#include "exchange/edi/edi_reader.h"

#include "base/text.h"
#include "exchange/text_lines.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

enum class Part { header, remarks, records, end };

// The case of a section name does not matter to other programs either.
bool named(std::string_view name, std::string_view expected)
{
    return compareNoCase(name, expected) == 0;
}

// For "[QSORecords;12]" the handler gets the name "QSORecords" and the argument "12". A section
// with another name is reported too but leaves part as it was, so the lines after it are read as
// before.
void readSection(std::string_view line, int number, Part& part, EdiHandler& handler)
{
    std::string_view inside = line.substr(1);
    inside = inside.substr(0, inside.find(']'));
    std::size_t separator = inside.find(';');
    std::string_view name = inside.substr(0, separator);
    std::string_view argument = separator == std::string_view::npos ? std::string_view() : inside.substr(separator + 1);
    handler.onSection(name, argument, number);
    if (named(name, "Remarks"))
        part = Part::remarks;
    else if (named(name, "QSORecords"))
        part = handler.readsRecords() ? Part::records : Part::end;
    else if (named(name, "END"))
        part = Part::end;
}

// fields is the reading's one list of a record's fields, filled afresh for each record.
void readLine(std::string_view line, int number, Part& part, EdiHandler& handler, std::vector<std::string_view>& fields)
{
    if (line.empty())
        return;
    if (line.front() == '[') {
        readSection(line, number, part, handler);
        return;
    }
    if (part == Part::header) {
        std::size_t equals = line.find('=');
        if (equals != std::string_view::npos)
            handler.onHeaderValue(trimBothView(line.substr(0, equals)), trimBothView(line.substr(equals + 1)), number);
    } else if (part == Part::remarks) {
        handler.onRemark(line, number);
    } else if (part == Part::records) {
        // One pass over the line's bytes: its fields are too short for a search each to pay.
        fields.clear();
        const char* start = line.data();
        const char* const end = start + line.size();
        // The end is tested before the byte is read, and it closes the last field: "a;;b" gives
        // "a", "" and "b", and a trailing ";" gives one more empty field.
        for (const char* at = start;; ++at) {
            if (at != end && *at != ';')
                continue;
            fields.emplace_back(start, static_cast<std::size_t>(at - start));
            if (at == end)
                break;
            start = at + 1;
        }
        handler.onRecord(fields, number);
        if (!handler.readsRecords())
            part = Part::end;
    }
}

} // namespace

void readEdi(std::string_view bytes, EdiHandler& handler)
{
    Part part = Part::header;
    TextLines lines(bytes);
    std::vector<std::string_view> fields;
    // part is tested first, so no further line is fetched once the end is reached.
    for (std::string_view line; part != Part::end && lines.next(line);)
        readLine(line, lines.number(), part, handler, fields);
}

EdiTee::EdiTee(EdiHandler& first, EdiHandler& second) : first_(first), second_(second)
{
}

void EdiTee::onSection(std::string_view name, std::string_view argument, int line)
{
    first_.onSection(name, argument, line);
    second_.onSection(name, argument, line);
}

void EdiTee::onHeaderValue(std::string_view key, std::string_view value, int line)
{
    first_.onHeaderValue(key, value, line);
    second_.onHeaderValue(key, value, line);
}

void EdiTee::onRemark(std::string_view text, int line)
{
    first_.onRemark(text, line);
    second_.onRemark(text, line);
}

void EdiTee::onRecord(const std::vector<std::string_view>& fields, int line)
{
    first_.onRecord(fields, line);
    second_.onRecord(fields, line);
}

bool EdiTee::readsRecords() const
{
    // Reading goes on while either handler wants records, so one that has answered false must
    // still accept those the other asks for.
    return first_.readsRecords() || second_.readsRecords();
}

bool readEdiFile(const std::string& path, EdiHandler& handler)
{
    // Opening a directory as a stream can succeed on some systems, so it is refused beforehand;
    // the error code keeps a failed check from throwing.
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return false;
    readEdi(bytes, handler);
    return true;
}
