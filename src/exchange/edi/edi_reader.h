#pragma once
// Reads an EDI (REG1TEST) file in one forward pass and reports what it finds to a handler:
// section lines, the header's key=value lines, the remarks, and each record split into its
// fields. It gives no meaning to keys or fields; importEdi (exchange/edi/edi_import.h) does.
//
// Lines end in LF, CR LF or CR; empty lines are skipped. A line starting with "[" is a section
// line: its name runs to ";" or "]", its argument from ";" to "]" (a missing "]" is tolerated).
// Before [Remarks] or a [QSORecords] section, a line with "=" is a header value (key and value
// trimmed of spaces); other lines there are ignored. In [Remarks] every line is a remark; in
// [QSORecords] every line is a record, split at each ";" (spaces around fields kept). Nothing
// after an [END] section line is read. Any byte may appear anywhere; nothing is re-encoded.

#include <string>
#include <string_view>
#include <vector>

class EdiHandler {
public:
    virtual ~EdiHandler() = default;
    // line counts from 1. Texts are valid only during the call.
    virtual void onSection(std::string_view name, std::string_view argument, int line) = 0;
    virtual void onHeaderValue(std::string_view key, std::string_view value, int line) = 0;
    virtual void onRemark(std::string_view text, int line) = 0;
    virtual void onRecord(const std::vector<std::string_view>& fields, int line) = 0;
    // Asked at the [QSORecords] section line and after each record: false ends the reading
    // there, for a handler that has all it needs.
    virtual bool readsRecords() const { return true; }
};

// Hands every line to two handlers, first then second: two readings in one pass.
class EdiTee : public EdiHandler {
public:
    EdiTee(EdiHandler& first, EdiHandler& second);
    void onSection(std::string_view name, std::string_view argument, int line) override;
    void onHeaderValue(std::string_view key, std::string_view value, int line) override;
    void onRemark(std::string_view text, int line) override;
    void onRecord(const std::vector<std::string_view>& fields, int line) override;
    bool readsRecords() const override;

private:
    EdiHandler& first_;
    EdiHandler& second_;
};

void readEdi(std::string_view bytes, EdiHandler& handler);
// Reads the file's bytes and hands them to readEdi; false when the file cannot be read.
bool readEdiFile(const std::string& path, EdiHandler& handler);
