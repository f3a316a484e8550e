/*
 * Keeps a settings file in memory as a list of sections, each with its list of entries, and writes
 * it back as text. The accessors call refresh before they look anything up; it reads the file the
 * first time and again when its recorded status no longer matches, and readLines builds the lists.
 * A change only sets modified: the text goes out in flush, called by refresh before a reread, by
 * writeString with nothing given, and by the destructor. A reread destroys every section and
 * entry, so a pointer to one must not be kept across accesses.
 */
#include "config/ini_file.h"

#include "base/input_file.h"
#include "base/leading_number.h"
#include "base/messages.h"
#include "base/safe_file.h"
#include "base/text.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sys/stat.h>

namespace {

// Neither placeholder reaches the disk: flush writes a section's name only with hasHeader and an
// entry's name only with named.
const char* const leadingLinesName = "?Comments";
const char* const unnamedKey = "??";

bool isSpace(char c)
{
    // The cast matters: std::isspace is undefined for negative values, which bytes above 0x7F can
    // be where char is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// A header is optional white space, "[", optional white space, then text holding a "]";
// the name runs up to that first "]", and anything after it is dropped.
std::optional<std::string> sectionHeaderName(const std::string& line)
{
    size_t p = 0;
    while (p < line.size() && isSpace(line[p]))
        ++p;
    if (p == line.size() || line[p] != '[')
        return std::nullopt;
    ++p;
    while (p < line.size() && isSpace(line[p]))
        ++p;
    const size_t close = line.find(']', p);
    if (p == line.size() || close == std::string::npos)
        return std::nullopt;
    // Blanks before the "]" stay in the name: "  [ Main ] x" gives "Main " with its last space.
    // "[]" gives an empty name, which still counts as a header.
    return line.substr(p, close - p);
}

} // namespace

INI_Entry::INI_Entry(INI_Section& section, OptText key, bool named_)
    : NameChain(&section.entries, key), named(named_), section_(section)
{
}

void INI_Entry::setValue(std::string_view text)
{
    // Storing an equal value leaves modified alone, so it causes no write.
    if (text == value)
        return;
    value = text;
    section_.file().modified = true;
}

INI_Section::INI_Section(INI_File& file, OptText name_, bool hasHeader_)
    : NameChain(&file, name_), hasHeader(hasHeader_), file_(file)
{
}

INI_File::INI_File(std::string fileName_) : fileName(std::move(fileName_))
{
}

INI_File::~INI_File()
{
    // Must come before clear, as flush builds its text from the sections that clear destroys.
    flush();
    clear();
}

// Also records the new status, so one change is reported once: a second call straight after
// returns false.
bool INI_File::changedOnDisk()
{
    struct stat st {};
    // The recorded status is left as it was, so while the file is missing each refresh flushes and
    // tries to read again.
    if (::stat(fileName.c_str(), &st) != 0)
        return true;
    FileStatus now;
    now.device = st.st_dev;
    now.inode = st.st_ino;
    now.size = st.st_size;
    now.modifiedSeconds = st.st_mtim.tv_sec;
    now.modifiedNanos = st.st_mtim.tv_nsec;
    now.changedSeconds = st.st_ctim.tv_sec;
    now.changedNanos = st.st_ctim.tv_nsec;
    if (now == fileStatus)
        return false;
    fileStatus = now;
    return true;
}

bool INI_File::refresh()
{
    if (loaded) {
        if (!changedOnDisk())
            return false;
        flush(); // our own pending changes go out before the outside version is read
        clear();
        loaded = false;
    }
    // Set before the outcome is known, so that after a failed read too the next refresh flushes
    // pending changes before reading.
    loaded = true;
    std::string text;
    int error = 0;
    switch (readInputFile(fileName, text, error)) {
    case InputFault::none:
        break;
    case InputFault::missing:
        showMessage("Initialisation file \"" + fileName + "\" not found.");
        doNotWrite = false; // a later flush may create it
        return false;
    case InputFault::notRegular:
        showMessage("Initialisation file \"" + fileName + "\" is not a regular file.");
        doNotWrite = true;
        return false;
    case InputFault::unreadable:
        showMessage("Initialisation file \"" + fileName + "\" could not be read: " + std::strerror(error));
        doNotWrite = true; // what is there was not read, so it must not be replaced
        return false;
    }
    readLines(text);
    // The first line alone decides: in "[A]\r\n" the newline is at 4 and the byte at 3 is a
    // return, so "\r\n" is kept. Text without a newline leaves lineEnd unchanged.
    if (const std::size_t end = text.find('\n'); end != std::string::npos)
        lineEnd = end > 0 && text[end - 1] == '\r' ? "\r\n" : "\n";
    // Called for its side effect: it records the status of what was just read, or the next access
    // would read it all again.
    changedOnDisk();

    // The list is never empty here, since readLines always makes the section for leading lines;
    // only a section with hasHeader shows that this is a settings file.
    const bool sawHeader = forEach([](WMchain& s) { return !static_cast<INI_Section&>(s).hasHeader; }) != nullptr;
    if (sawHeader) {
        doNotWrite = false;
        return true;
    }
    showMessage("Initialisation file \"" + fileName + "\" invalid (no sections).");
    doNotWrite = true; // whatever this file is, it is not ours to overwrite
    return false;
}

void INI_File::readLines(const std::string& text)
{
    // Holds the lines before the first header. The constructor links the section into this file,
    // which then owns it; the same goes for every new below.
    INI_Section* current = new INI_Section(*this, leadingLinesName, false);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const size_t next = end == std::string::npos ? text.size() : end + 1;
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = next;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (const size_t nul = line.find('\0'); nul != std::string::npos)
            line.resize(nul); // a text line ends at a NUL

        if (auto header = sectionHeaderName(line)) {
            current = new INI_Section(*this, *header, true);
            continue;
        }
        char* fields[2];
        bool terminatorSeen = false;
        const bool hasKey = splitFields(line.data(), '=', fields, 2, 0, terminatorSeen) > 0;
        const std::string name = trimRight(fields[0]);
        // Entries read from the file leave the file unmodified, so no setValue here.
        if (hasKey) {
            auto* entry = new INI_Entry(*current, name, true);
            entry->value = trimRight(fields[1]);
        } else {
            // Comments and blank lines land here; the text is kept as the value, so flush can
            // write it back in place without a "=".
            auto* entry = new INI_Entry(*current, unnamedKey, false);
            entry->value = name;
        }
    }
}

bool INI_File::flush()
{
    if (!modified)
        return true;
    // modified stays set, so the changes can still go out if a later read clears doNotWrite.
    if (doNotWrite)
        return false;
    // A file its owner made read-only is not replaced behind the owner's back.
    if (isReadOnlyFile(fileName)) {
        showMessage("Initialisation file \"" + fileName + "\" is Read Only: settings not saved");
        return false;
    }
    // The whole text is put together first, so the file is written in one step and in list order.
    std::string text;
    forEach([&](WMchain& s) {
        auto& section = static_cast<INI_Section&>(s);
        if (section.hasHeader)
            text += "[" + section.name + "]" + lineEnd;
        section.entries.forEach([&](WMchain& e) {
            auto& entry = static_cast<INI_Entry&>(e);
            if (entry.named)
                text += entry.name + "=";
            text += entry.value + lineEnd;
            return true;
        });
        return true;
    });
    int error = 0;
    if (!writeFileSafely(fileName, text, error)) {
        showMessage("Failed to write initialisation file \"" + fileName + "\": " + std::strerror(error));
        return false; // the memory copy stays modified for a later attempt
    }
    modified = false;
    changedOnDisk(); // our own write is no outside change
    return true;
}

int INI_File::getString(OptText section, OptText key, std::string_view def, std::string& out, int size)
{
    refresh();
    const INI_Section* found = findSection(section);
    // One place is kept back for a terminator the caller may need: size 10 leaves room for 9
    // characters, and size 1 or less for none.
    const size_t room = size > 1 ? static_cast<size_t>(size - 1) : 0;
    if (found && !key) {
        out.clear();
        found->entries.forEach([&](WMchain& e) {
            const auto& entry = static_cast<const INI_Entry&>(e);
            if (!entry.named)
                return true;
            // Leaves space for the name's NUL and the closing one: with size 10 a first name of 7
            // characters fits and one of 8 does not. The sum is signed because it can fall below
            // zero. The listing stops at the first name that does not fit, even if a later one
            // would.
            if (static_cast<long long>(entry.name.size()) >=
                static_cast<long long>(size) - 2 - static_cast<long long>(out.size()))
                return false;
            out += entry.name;
            out += '\0';
            return true;
        });
        out += '\0';
        return static_cast<int>(out.size());
    }
    std::string_view text = def;
    if (found)
        if (const INI_Entry* entry = found->findEntry(key))
            text = entry->value;
    // Without the section, out still receives the default, cut in the same way, although the
    // result is 0.
    out.assign(text.substr(0, std::min(text.size(), room)));
    return found ? static_cast<int>(out.size()) : 0;
}

// The default is returned only when the section or entry is not found; an absent argument gives 0
// without touching the file.
int INI_File::getInt(OptText section, OptText key, int def)
{
    if (!section || !key)
        return 0;
    refresh();
    if (const INI_Section* found = findSection(section))
        if (const INI_Entry* entry = found->findEntry(key))
            return leadingInt(entry->value);
    return def;
}

// Changes memory only, except in the all-absent form; the refresh comes first so that the change
// is made to the file's current content.
bool INI_File::writeString(OptText section, OptText key, OptText value)
{
    if (!section && !key && !value) {
        flush();
        return false;
    }
    refresh();
    INI_Section* found = findSection(section);
    if (key) {
        if (!found) {
            found = new INI_Section(*this, section, true);
            modified = true;
        }
        INI_Entry* entry = found->findEntry(key);
        if (value) {
            if (!entry) {
                entry = new INI_Entry(*found, key, true);
                modified = true;
            }
            entry->setValue(*value);
        } else if (entry) {
            // The destructor unlinks the entry from its section. Deleting a key that is not there
            // does not mark the file modified.
            delete entry;
            modified = true;
        }
    } else if (found) {
        modified = true;
        // The section itself stays in the list, so its header is still written.
        found->entries.clear();
    }
    return true;
}
