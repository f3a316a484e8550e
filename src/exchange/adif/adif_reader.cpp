#include "exchange/adif/adif_reader.h"

#include "base/text.h"
#include "base/word_bytes.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The first byte c among size bytes at from, or null. What is looked for in ADIF mostly lies a
// few bytes ahead (a tag's end, the next tag after a content): those are found eight bytes at a
// time without a call.
const char* findByte(const char* from, std::size_t size, char c)
{
    constexpr std::size_t nearby = 32;
    std::size_t at = 0;
    if constexpr (std::endian::native == std::endian::little) {
        const std::uint64_t pattern = 0x0101010101010101u * static_cast<unsigned char>(c);
        for (; at + 8 <= size && at < nearby; at += 8) {
            std::uint64_t word;
            std::memcpy(&word, from + at, sizeof word);
            // The bytes equal to c made 0.
            if (const std::uint64_t equal = zeroBytes(word ^ pattern))
                return from + at + firstFlaggedByte(equal);
        }
    }
    if (at >= nearby)
        return static_cast<const char*>(std::memchr(from + at, c, size - at));
    for (; at < size; ++at)
        if (from[at] == c)
            return from + at;
    return nullptr;
}

// The bytes of one file, read in blocks, handed out one at a time or in runs.
// Every operation returns false when the file ends (or fails) before it is done.
class FileBytes {
public:
    explicit FileBytes(std::size_t blockSize) : block_(std::max<std::size_t>(blockSize, 1)) {}
    ~FileBytes() { close(); }
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    // A folder opens on this platform but cannot be read as a file: it counts as a failure.
    bool open(const std::string& path)
    {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (fd_ >= 0 && (fstat(fd_, &status) != 0 || S_ISDIR(status.st_mode)))
            close();
        if (fd_ >= 0)
            size_ = static_cast<std::size_t>(status.st_size);
        return fd_ >= 0;
    }

    void close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    // The bytes not yet handed out, as far as the file's size tells.
    std::size_t remaining() const
    {
        const std::size_t at = before_ + pos_;
        return size_ > at ? size_ - at : 0;
    }

    bool next(char& c)
    {
        if (pos_ == end_ && !refill())
            return false;
        c = data_[pos_++];
        return true;
    }

    // The bytes of the current block not yet handed out, read ahead when there are none; empty
    // at the end. consume hands out the first count of them.
    std::string_view available()
    {
        if (pos_ == end_ && !refill())
            return {};
        return {data_ + pos_, end_ - pos_};
    }
    void consume(std::size_t count) { pos_ += count; }

    // Consumes bytes up to and including stop.
    bool skipPast(char stop)
    {
        for (;;) {
            if (pos_ == end_ && !refill())
                return false;
            // Mostly the next byte, as a tag that follows its content at once: found without a search.
            if (data_[pos_] == stop) {
                ++pos_;
                return true;
            }
            const char* run = data_ + pos_;
            if (const char* found = findByte(run, end_ - pos_, stop)) {
                pos_ += static_cast<std::size_t>(found - run) + 1;
                return true;
            }
            pos_ = end_;
        }
    }

    // Appends the bytes before stop to out and consumes stop.
    bool appendUntil(char stop, std::string& out)
    {
        for (;;) {
            if (pos_ == end_ && !refill())
                return false;
            const char* run = data_ + pos_;
            const char* found = findByte(run, end_ - pos_, stop);
            const std::size_t length = found ? static_cast<std::size_t>(found - run) : end_ - pos_;
            out.append(run, length);
            pos_ += length;
            if (found) {
                ++pos_;
                return true;
            }
        }
    }

    // The next count bytes: a view into the block when they lie in it, else gathered in spill.
    // False when the file ends first.
    bool takeCount(std::size_t count, std::string_view& bytes, std::string& spill)
    {
        const std::string_view run = available();
        if (count <= run.size()) {
            bytes = run.substr(0, count);
            consume(count);
            return true;
        }
        spill.clear();
        const bool whole = appendCount(count, spill);
        bytes = spill;
        return whole;
    }

    // Appends the next count bytes to out, as far as the file holds them.
    bool appendCount(std::size_t count, std::string& out)
    {
        while (count > 0) {
            if (pos_ == end_ && !refill())
                return false;
            const std::size_t length = std::min(count, end_ - pos_);
            out.append(data_ + pos_, length);
            pos_ += length;
            count -= length;
        }
        return true;
    }

private:
    bool refill()
    {
        if (fd_ < 0)
            return false;
        ssize_t got;
        do
            got = ::read(fd_, block_.data(), block_.size());
        while (got < 0 && errno == EINTR);
        before_ += end_;
        data_ = block_.data();
        pos_ = 0;
        end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
        return end_ > 0;
    }

    std::vector<char> block_;
    const char* data_ = nullptr;
    std::size_t pos_ = 0, end_ = 0;
    std::size_t before_ = 0; // bytes handed out in earlier blocks
    std::size_t size_ = 0;   // the file's size when opened
    int fd_ = -1;
};

// Tag parts as reported: spaces dropped, a to z upper-cased. Written into a room of the field's
// own, so that they outlive the block the tag was read from.
class CleanedParts {
public:
    // No byte is this: a part that runs to the end.
    static constexpr int noStop = 256;

    // Room for the parts of a tag of size bytes.
    char* room(std::size_t size)
    {
        if (size > sizeof room_) {
            storage_.resize(size);
            return storage_.data();
        }
        return room_;
    }

    // Writes the bytes of a part from at on, up to stop or end, cleaned to out; returns where it
    // stopped, and moves out past what it wrote. A byte at a time: parts are a few bytes long.
    static const char* append(const char* at, const char* end, int stop, char*& out)
    {
        char* written = out; // apart from out, which a byte written could otherwise alias
        for (; at != end; ++at) {
            const char c = *at;
            if (c == stop)
                break;
            *written = static_cast<unsigned char>(c - 'a') < 26 ? static_cast<char>(c - 'a' + 'A') : c;
            written += c != ' ';
        }
        out = written;
        return at;
    }

private:
    char room_[64];
    std::string storage_; // a tag too long for the room
};

// The length part from at on, up to a ':' or end, spaces dropped: digits only, within the range
// of int; anything else is 0. Returns where it stopped.
const char* decimalLength(const char* at, const char* end, int& length)
{
    long value = 0;
    bool number = true;
    for (; at != end && *at != ':'; ++at) {
        const char c = *at;
        if (c == ' ')
            continue;
        if (c < '0' || c > '9' || value > INT_MAX)
            number = false;
        else
            value = value * 10 + (c - '0');
    }
    length = number && value <= INT_MAX ? static_cast<int>(value) : 0;
    return at;
}

struct Field {
    std::string_view name, type; // in parts
    std::string_view content;    // in the source's bytes, or in spill
    CleanedParts parts;
    std::string tagSpill; // a tag that runs across the blocks read
    std::string spill;    // a content that runs across the blocks read
    int length = 0;
    bool pastEnd = false; // the length runs past the end of the file: no content read
};

// Splits a tag's text (between "<" and ">"), in one pass: the name up to the first ":", the
// length up to the next, the type after it.
[[gnu::always_inline]] inline void parseTag(std::string_view tag, Field& field)
{
    const char* at = tag.data();
    const char* const end = at + tag.size();
    char* const room = field.parts.room(tag.size());
    char* out = room;
    at = CleanedParts::append(at, end, ':', out);
    field.name = {room, static_cast<std::size_t>(out - room)};
    field.type = {};
    field.length = 0;
    if (at == end)
        return;
    at = decimalLength(at + 1, end, field.length);
    if (at == end)
        return;
    char* const type = out;
    CleanedParts::append(at + 1, end, CleanedParts::noStop, out);
    field.type = {type, static_cast<std::size_t>(out - type)};
}

// Reads one tag after its "<" and the content that follows it.
bool readField(FileBytes& in, Field& field)
{
    field.content = {};
    const std::string_view run = in.available();
    if (run.empty())
        return false;
    std::string_view tag;
    if (const char* close = findByte(run.data(), run.size(), '>')) {
        tag = run.substr(0, static_cast<std::size_t>(close - run.data()));
        in.consume(tag.size() + 1);
    } else {
        field.tagSpill.clear();
        if (!in.appendUntil('>', field.tagSpill))
            return false;
        tag = field.tagSpill;
    }
    parseTag(tag, field);
    field.pastEnd = static_cast<std::size_t>(std::max(field.length, 0)) > in.remaining();
    if (field.length <= 0 || field.pastEnd)
        return true;
    return in.takeCount(static_cast<std::size_t>(field.length), field.content, field.spill);
}

// Hands a field read to the handler as the event it is; false when the handler ends the reading.
bool report(const Field& field, ADIFImportHandler& handler)
{
    if (field.pastEnd)
        return handler.OnFieldPastEnd(field.name, field.length);
    if (field.name == "EOR")
        return handler.OnEndOfRecord();
    return handler.OnFieldDecode(field.name, field.length, field.type, field.content);
}

// The header and the fields after it, until the file ends or the handler asks to stop.
void readFile(FileBytes& in, ADIFImportHandler& handler)
{
    char first;
    if (!in.next(first))
        return;
    const bool headerless = first == '<';
    if (headerless) {
        if (!handler.OnHeader({}))
            return;
    } else {
        std::string header(1, first);
        if (!in.appendUntil('<', header) || !in.skipPast('>') || !handler.OnHeader(header))
            return;
    }

    Field field;
    for (bool atTag = headerless;; atTag = false) {
        if (!atTag && !in.skipPast('<'))
            return;
        if (!readField(in, field) || !report(field, handler))
            return;
    }
}

// The fields of bytes given whole from at on, where the last tag ended, until they end or the
// handler asks to stop: each tag and content is a view into them.
void readFields(const char* at, const char* const end, bool atTag, ADIFImportHandler& handler)
{
    // The next c from at on, or null.
    auto next = [&](char c) { return findByte(at, static_cast<std::size_t>(end - at), c); };
    Field field;
    for (;; atTag = false) {
        if (!atTag) {
            // A tag mostly follows the content before it at once.
            const char* open = at != end && *at == '<' ? at : next('<');
            if (!open)
                return;
            at = open + 1;
        }
        const char* close = next('>');
        if (!close)
            return;
        parseTag({at, static_cast<std::size_t>(close - at)}, field);
        at = close + 1;
        field.pastEnd = field.length > end - at;
        field.content = {};
        if (field.length > 0 && !field.pastEnd) {
            field.content = {at, static_cast<std::size_t>(field.length)};
            at += field.length;
        }
        if (!report(field, handler))
            return;
    }
}

// The reading of readFile, of bytes given whole: no block is ever refilled.
void readWhole(std::string_view bytes, ADIFImportHandler& handler)
{
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    // The next c from at on, or null.
    auto next = [&](char c) { return findByte(at, static_cast<std::size_t>(end - at), c); };
    if (at == end)
        return;
    const bool headerless = *at == '<';
    if (headerless) {
        ++at;
        if (!handler.OnHeader({}))
            return;
    } else {
        const char* open = next('<');
        if (!open)
            return;
        const std::string_view header(at, static_cast<std::size_t>(open - at));
        at = open + 1;
        const char* close = next('>');
        if (!close || !handler.OnHeader(header))
            return;
        at = close + 1;
    }
    readFields(at, end, headerless, handler);
}

} // namespace

TADIFImport::TADIFImport(std::size_t readSize) : readSize_(readSize)
{
}

void TADIFImport::Execute(ADIFImportHandler& handler)
{
    FileBytes in(readSize_);
    if (!in.open(Filename)) {
        handler.OnErrorFileOpen(Filename);
        return;
    }
    if (handler.OnFileOpen(Filename))
        readFile(in, handler);
    in.close();
    handler.OnEndOfFile(Filename);
}

void TADIFImport::Execute(std::string_view bytes, ADIFImportHandler& handler)
{
    if (handler.OnFileOpen(Filename))
        readWhole(bytes, handler);
    handler.OnEndOfFile(Filename);
}

void TADIFImport::ExecuteRecords(std::string_view bytes, ADIFImportHandler& handler)
{
    if (handler.OnFileOpen(Filename))
        readFields(bytes.data(), bytes.data() + bytes.size(), false, handler);
    handler.OnEndOfFile(Filename);
}

std::size_t nextEndOfRecordText(std::string_view bytes, std::size_t from)
{
    constexpr std::string_view eor = "<EOR>";
    while (from < bytes.size()) {
        const char* open = findByte(bytes.data() + from, bytes.size() - from, '<');
        if (!open)
            break;
        const auto at = static_cast<std::size_t>(open - bytes.data());
        if (compareNoCase(bytes.substr(at, eor.size()), eor) == 0)
            return at + eor.size();
        from = at + 1;
    }
    return std::string_view::npos;
}
