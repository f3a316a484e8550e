/*
 * Turns three text log formats into the same file of 256-byte blocks. Each converter loads its
 * source whole, then walks it as views into that one buffer, so no field is copied before it
 * reaches the output block. Fields go to BlockFile in source order, and ending the record pads the
 * block and queues it for writing. The source buffer must outlive the views, and the last blocks
 * reach the file only when the BlockFile is destroyed.
 */
#include "support/plain_conversion.h"

#include <cstring>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t blockBytes = 256;

// The file read whole at its size in one go, into memory not filled first: a floor that does
// not depend on how the allocator happens to serve a string grown piece by piece.
std::string_view readWhole(const std::string& path, std::unique_ptr<char[]>& room)
{
    // The returned view points into room, so the caller must keep room alive while using it.
    const int handle = ::open(path.c_str(), O_RDONLY);
    struct stat status {};
    if (handle < 0 || ::fstat(handle, &status) != 0)
        throw std::runtime_error("cannot open " + path);
    const auto size = static_cast<std::size_t>(status.st_size);
    room.reset(new char[size]);
    std::size_t done = 0;
    // A read may return fewer bytes than asked, so it repeats until the size is reached, the file
    // ends or a read fails; only the bytes received are returned.
    for (ssize_t got; done < size && (got = ::read(handle, room.get() + done, size - done)) > 0;)
        done += static_cast<std::size_t>(got);
    ::close(handle);
    return {room.get(), done};
}

// Blocks of fields separated by '|', each record's block written as it completes, a mebibyte
// at a time.
class BlockFile {
public:
    explicit BlockFile(const std::string& path) : handle_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644))
    {
        if (handle_ < 0)
            throw std::runtime_error("cannot create " + path);
        buffer_.reserve(bufferBytes);
    }
    // Writes the blocks still short of a full buffer, which no endRecord has flushed.
    ~BlockFile()
    {
        flush();
        ::close(handle_);
    }
    // A copy would write the same buffered blocks again and close the same handle twice.
    BlockFile(const BlockFile&) = delete;
    BlockFile& operator=(const BlockFile&) = delete;

    void field(std::string_view text)
    {
        // One byte is held back for the separator: with 100 bytes used, room is 155, so a text of
        // 200 is cut to 155 and its '|' lands on byte 255.
        const std::size_t room = blockBytes - used_ - 1;
        const std::size_t length = text.size() < room ? text.size() : room;
        std::memcpy(block_ + used_, text.data(), length);
        used_ += length;
        block_[used_++] = '|';
    }
    void endRecord()
    {
        // The block is reused, so without this the tail of a longer earlier record would show
        // through.
        std::memset(block_ + used_, 0, blockBytes - used_);
        buffer_.append(block_, blockBytes);
        used_ = 0;
        ++records;
        if (buffer_.size() >= bufferBytes)
            flush();
    }

    int records = 0;

private:
    static constexpr std::size_t bufferBytes = 4096 * blockBytes;

    void flush()
    {
        if (!buffer_.empty() && ::write(handle_, buffer_.data(), buffer_.size()) < 0)
            throw std::runtime_error("cannot write a block");
        buffer_.clear();
    }

    int handle_;
    std::string buffer_;
    char block_[blockBytes] = {};
    std::size_t used_ = 0;
};

// The lines of bytes, each handed to take without its line end.
template <typename Take>
void eachLine(std::string_view bytes, Take take)
{
    // A last line without a line end is still handed on, and empty lines are too; a final line end
    // adds no extra line.
    while (!bytes.empty()) {
        const void* found = std::memchr(bytes.data(), '\n', bytes.size());
        std::size_t end =
            found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data()) : bytes.size();
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        take(line);
        bytes.remove_prefix(found ? end + 1 : end);
    }
}

} // namespace

int plainAdifToBlocks(const std::string& source, const std::string& target)
{
    std::unique_ptr<char[]> room;
    const std::string_view bytes = readWhole(source, room);
    BlockFile out(target);
    const char* at = bytes.data();
    const char* end = at + bytes.size();
    // The header ends at the first "<EOH>"; fields are "<name:length[:type]>content".
    at = static_cast<const char*>(std::memchr(at, '>', bytes.size()));
    // With no '>' in the source, at is null and the loop is skipped, giving zero records.
    while (at && (at = static_cast<const char*>(std::memchr(at, '<', static_cast<std::size_t>(end - at))))) {
        const char* close = static_cast<const char*>(std::memchr(at, '>', static_cast<std::size_t>(end - at)));
        if (!close)
            break;
        const char* colon = static_cast<const char*>(std::memchr(at, ':', static_cast<std::size_t>(close - at)));
        if (!colon) {
            // Setting bit 0x20 folds letters to lower case, so <EOR> and <eor> both end a record;
            // other tags without a colon are passed over.
            if (close - at == 4 && (at[1] | 0x20) == 'e' && (at[2] | 0x20) == 'o' && (at[3] | 0x20) == 'r')
                out.endRecord();
            at = close + 1;
            continue;
        }
        std::size_t length = 0;
        // Stops at the first non-digit, so "<CALL:5:S>" gives 5.
        for (const char* digit = colon + 1; digit < close && *digit >= '0' && *digit <= '9'; ++digit)
            length = length * 10 + static_cast<std::size_t>(*digit - '0');
        if (length > static_cast<std::size_t>(end - close - 1))
            break;
        out.field(std::string_view(close + 1, length));
        // Jumping by the stated length keeps a '<' inside the content from being taken for a tag.
        at = close + 1 + length;
    }
    return out.records;
}

int plainEdiToBlocks(const std::string& source, const std::string& target)
{
    std::unique_ptr<char[]> room;
    const std::string_view bytes = readWhole(source, room);
    BlockFile out(target);
    bool records = false;
    eachLine(bytes, [&](std::string_view line) {
        if (!line.empty() && line.front() == '[') {
            // Any other section heading switches record reading off again.
            records = line.starts_with("[QSORecords");
            return;
        }
        if (!records || line.empty())
            return;
        // The text after the last semicolon is a field too, even when empty: "a;b;" gives three.
        for (std::size_t start = 0;;) {
            const std::size_t semicolon = line.find(';', start);
            out.field(line.substr(start, semicolon - start));
            if (semicolon == std::string_view::npos)
                break;
            start = semicolon + 1;
        }
        out.endRecord();
    });
    return out.records;
}

int plainRsgbLogToBlocks(const std::string& source, const std::string& target)
{
    std::unique_ptr<char[]> room;
    const std::string_view bytes = readWhole(source, room);
    BlockFile out(target);
    // A contact line starts with its date's digits; its fields are fixed columns.
    static constexpr std::pair<std::size_t, std::size_t> columns[] = {
        {0, 6},  {7, 4},  {17, 3}, {21, 15}, {37, 3}, {41, 4},  {46, 3},
        {50, 4}, {59, 5}, {65, 6}, {72, 6},  {81, 3}, {93, 80},
    };
    eachLine(bytes, [&](std::string_view line) {
        if (line.empty() || line.front() < '0' || line.front() > '9')
            return;
        // A short line still yields all thirteen fields: at 40 characters, column 37 gives three
        // and the later ones are empty. The widths total 142, so with separators a record takes at
        // most 155 bytes.
        for (const auto& [at, width] : columns)
            out.field(at < line.size() ? line.substr(at, width) : std::string_view());
        out.endRecord();
    });
    return out.records;
}
