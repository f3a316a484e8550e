#include "exchange/adif/adif_reader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The first byte c among size bytes at from, or null. What is looked for in ADIF mostly lies a
// few bytes ahead (a tag's end, the next tag after a content): those are found without a call.
const char* findByte(const char* from, std::size_t size, char c)
{
    constexpr std::size_t nearby = 16;
    const std::size_t near = std::min(size, nearby);
    for (std::size_t i = 0; i < near; ++i)
        if (from[i] == c)
            return from + i;
    if (size == near)
        return nullptr;
    return static_cast<const char*>(std::memchr(from + near, c, size - near));
}

// The bytes of one file, read in blocks or given whole, handed out one at a time or in runs.
// Every operation returns false when the file ends (or fails) before it is done.
class FileBytes {
public:
    explicit FileBytes(std::size_t blockSize) : block_(std::max<std::size_t>(blockSize, 1)) {}
    explicit FileBytes(std::string_view whole) : data_(whole.data()), end_(whole.size()), size_(whole.size()) {}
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
    // Whether the next count bytes lie in the current block, so that no block is read for them.
    bool holds(std::size_t count) const { return end_ - pos_ >= count; }

    // Consumes bytes up to and including stop.
    bool skipPast(char stop)
    {
        for (;;) {
            if (pos_ == end_ && !refill())
                return false;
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

// A tag part as reported: spaces dropped, a to z upper-cased. Most parts need neither, and stay
// views into the tag; the others are rebuilt in storage.
std::string_view cleanPart(std::string_view part, std::string& storage)
{
    auto changes = [](char c) { return c == ' ' || (c >= 'a' && c <= 'z'); };
    if (std::none_of(part.begin(), part.end(), changes))
        return part;
    storage.assign(part);
    std::size_t kept = 0;
    for (char c : part)
        if (c != ' ')
            storage[kept++] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    storage.resize(kept);
    return storage;
}

// Tag parts as cleanPart reports them, remembered by their bytes: a file repeats the same few
// names in every record, so each is cleaned once and then only looked up. A part given out stays
// valid until the next one.
class CleanedParts {
public:
    std::string_view clean(std::string_view part)
    {
        if (part.empty() || part.size() > Kept::room)
            return cleanPart(part, storage_);
        Kept& kept = slots_[(part.size() * 31 + static_cast<unsigned char>(part.front()) * 7 +
                             static_cast<unsigned char>(part.back())) %
                            slots_.size()];
        if (kept.rawSize != part.size() || std::memcmp(kept.raw, part.data(), part.size()) != 0) {
            const std::string_view cleaned = cleanPart(part, storage_);
            std::memcpy(kept.raw, part.data(), part.size());
            kept.rawSize = part.size();
            std::memcpy(kept.cleaned, cleaned.data(), cleaned.size());
            kept.cleanedSize = cleaned.size();
        }
        return {kept.cleaned, kept.cleanedSize};
    }

private:
    struct Kept {
        static constexpr std::size_t room = 24;
        char raw[room];
        char cleaned[room];
        std::size_t rawSize = 0, cleanedSize = 0;
    };
    std::array<Kept, 32> slots_{};
    std::string storage_; // a part too long to remember
};

// The length part, spaces dropped: digits only, within the range of int; anything else is 0.
int decimalLength(std::string_view text)
{
    long value = 0;
    for (char c : text) {
        if (c == ' ')
            continue;
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
        if (value > INT_MAX)
            return 0;
    }
    return static_cast<int>(value);
}

struct Field {
    std::string_view name, type; // in the tag, or in their storage
    std::string_view content;    // in the source's bytes, or in spill
    std::string nameStorage, typeStorage;
    CleanedParts names, types; // apart, so that the type's cleaning keeps the name's
    std::string tagSpill;      // a tag that runs across the blocks read
    std::string spill;         // a content that runs across the blocks read
    int length = 0;
    bool pastEnd = false; // the length runs past the end of the file: no content read

    // Name and type moved out of the block they lie in, before the next block is read into it.
    void keepTag()
    {
        std::string keptName(name), keptType(type);
        nameStorage = std::move(keptName);
        typeStorage = std::move(keptType);
        name = nameStorage;
        type = typeStorage;
    }
};

// Splits a tag's text (between "<" and ">"): the name up to the first ":", the length up to the
// next, the type after it.
void parseTag(std::string_view tag, Field& field)
{
    const char* nameColon = findByte(tag.data(), tag.size(), ':');
    const std::size_t nameEnd = nameColon ? static_cast<std::size_t>(nameColon - tag.data()) : std::string_view::npos;
    field.name = field.names.clean(tag.substr(0, nameEnd));
    field.type = {};
    field.length = 0;
    if (nameEnd == std::string_view::npos)
        return;
    const std::string_view rest = tag.substr(nameEnd + 1);
    const char* lengthColon = findByte(rest.data(), rest.size(), ':');
    const std::size_t lengthEnd =
        lengthColon ? static_cast<std::size_t>(lengthColon - rest.data()) : std::string_view::npos;
    field.length = decimalLength(rest.substr(0, lengthEnd));
    if (lengthEnd != std::string_view::npos)
        field.type = field.types.clean(rest.substr(lengthEnd + 1));
}

// Reads one tag after its "<" and the content that follows it.
bool readField(FileBytes& in, Field& field)
{
    field.content = {};
    const std::string_view run = in.available();
    if (run.empty())
        return false;
    std::string_view tag;
    bool inBlock = false;
    if (const char* close = findByte(run.data(), run.size(), '>')) {
        tag = run.substr(0, static_cast<std::size_t>(close - run.data()));
        in.consume(tag.size() + 1);
        inBlock = true;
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
    const auto count = static_cast<std::size_t>(field.length);
    if (inBlock && !in.holds(count))
        field.keepTag();
    return in.takeCount(count, field.content, field.spill);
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
        if (!readField(in, field))
            return;
        const bool goOn = field.pastEnd ? handler.OnFieldPastEnd(field.name, field.length)
                          : field.name == "EOR"
                              ? handler.OnEndOfRecord()
                              : handler.OnFieldDecode(field.name, field.length, field.type, field.content);
        if (!goOn)
            return;
    }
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
    FileBytes in(bytes);
    if (handler.OnFileOpen(Filename))
        readFile(in, handler);
    handler.OnEndOfFile(Filename);
}

ADIFImportTee::ADIFImportTee(ADIFImportHandler& first, ADIFImportHandler& second) : first_(first), second_(second)
{
}

template <typename Event>
bool ADIFImportTee::each(Event event)
{
    firstReading_ = firstReading_ && event(first_);
    secondReading_ = secondReading_ && event(second_);
    return firstReading_ || secondReading_;
}

void ADIFImportTee::OnErrorFileOpen(std::string_view Filename)
{
    first_.OnErrorFileOpen(Filename);
    second_.OnErrorFileOpen(Filename);
}

bool ADIFImportTee::OnFileOpen(std::string_view Filename)
{
    return each([&](ADIFImportHandler& handler) { return handler.OnFileOpen(Filename); });
}

bool ADIFImportTee::OnHeader(std::string_view Header)
{
    return each([&](ADIFImportHandler& handler) { return handler.OnHeader(Header); });
}

bool ADIFImportTee::OnFieldDecode(std::string_view Fieldname, int FieldLength, std::string_view FieldType,
                                  std::string_view FieldContent)
{
    return each([&](ADIFImportHandler& handler) {
        return handler.OnFieldDecode(Fieldname, FieldLength, FieldType, FieldContent);
    });
}

bool ADIFImportTee::OnEndOfRecord()
{
    return each([](ADIFImportHandler& handler) { return handler.OnEndOfRecord(); });
}

bool ADIFImportTee::OnFieldPastEnd(std::string_view Fieldname, int FieldLength)
{
    return each([&](ADIFImportHandler& handler) { return handler.OnFieldPastEnd(Fieldname, FieldLength); });
}

void ADIFImportTee::OnEndOfFile(std::string_view Filename)
{
    first_.OnEndOfFile(Filename);
    second_.OnEndOfFile(Filename);
}
