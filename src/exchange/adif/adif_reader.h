#pragma once
// Reads a file in the Amateur Data Interchange Format (ADIF) from start to end in one forward
// pass and reports what it finds to a handler: the free text before the first tag, each field
// with its name, length, type and content, each end of record, and the end of the file. It
// gives no meaning to field names; the log import turns the events into contacts.
//
// Order of events in one Execute: either OnErrorFileOpen alone; or OnFileOpen, then OnHeader
// at most once, then any sequence of OnFieldDecode, OnFieldPastEnd and OnEndOfRecord, then OnEndOfFile exactly
// once, last, however the reading ends.
//
// Header: when the file's first byte is not "<", the header text is everything up to the first
// "<"; the first tag (normally "<EOH>") is then dropped unread and OnHeader reports the text.
// Tags after the first one, "<EOH>" among them when the header holds other tags first, are
// reported as fields. When the file's first byte is "<" the file has no header text, which
// ADIF allows: OnHeader is then fired with an empty text before the first field, so a handler
// that starts its first record on OnHeader reads such files too. The empty text means exactly
// this; a header text that is present is never empty. An end of file inside the header text
// or its first tag fires no OnHeader.
//
// Tags: "<" name [":" length [":" type]] ">" followed by exactly length bytes of content.
// Spaces inside a tag are ignored; names and types are reported upper-cased (a to z only);
// content is reported byte for byte, line ends included. A length that runs past the end of
// the file is reported as OnFieldPastEnd, and the reading goes on just after its tag, so the
// records that follow are still read. A length that is not a decimal
// number of digits within the range of int counts as 0: the field is reported with empty
// content and the bytes that were meant as its content are skipped on the way to the next "<".
// A tag named "EOR", in any letter case, is reported as OnEndOfRecord. The next tag is looked
// for after the content, so a content that ends in "<" does not open a tag.
//
// End of file inside a tag drops the partly read tag without an event. A file is read in large
// blocks (or given whole as bytes); memory grows with the largest single item actually in the
// file, never with a declared length.

#include <cstddef>
#include <string>
#include <string_view>

// The seven events of a reading, one virtual each. The texts are valid only during the call.
// The events that can be followed by others return true to go on reading; false ends the
// reading at once, and OnEndOfFile follows as for any end.
class ADIFImportHandler {
public:
    virtual ~ADIFImportHandler() = default;
    // The file cannot be opened (or is a folder); nothing else is reported.
    virtual void OnErrorFileOpen(std::string_view Filename) = 0;
    virtual bool OnFileOpen(std::string_view Filename) = 0;
    // The header text; empty for a file without one (it begins with "<").
    virtual bool OnHeader(std::string_view Header) = 0;
    virtual bool OnFieldDecode(std::string_view Fieldname, int FieldLength, std::string_view FieldType,
                               std::string_view FieldContent) = 0;
    virtual bool OnEndOfRecord() = 0;
    // A field whose length runs past the end of the file; its content is not read.
    virtual bool OnFieldPastEnd(std::string_view Fieldname, int FieldLength) = 0;
    virtual void OnEndOfFile(std::string_view Filename) = 0;
};

class TADIFImport {
public:
    // readSize is the size of the blocks read from the file; any size gives the same events.
    explicit TADIFImport(std::size_t readSize = 64 * 1024);

    // Opens Filename afresh, reads it to the end and reports it to handler.
    void Execute(ADIFImportHandler& handler);
    // Reads bytes already read from Filename: as Execute, without opening anything.
    void Execute(std::string_view bytes, ADIFImportHandler& handler);
    // Reads bytes that follow the end of a tag of a reading, as that reading goes on from there:
    // only fields and ends of records, between OnFileOpen and OnEndOfFile.
    void ExecuteRecords(std::string_view bytes, ADIFImportHandler& handler);

    std::string Filename;

private:
    std::size_t readSize_;
};

// Where the first text "<EOR>" (in any letter case) at or after from ends, or npos: a place a
// reading may be taken up again from, if that text is the tag it looks like.
std::size_t nextEndOfRecordText(std::string_view bytes, std::size_t from);
