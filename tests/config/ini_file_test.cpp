/*
 * Exercises INI_File, which holds a settings file in memory, answers lookups from that copy and
 * writes it back on a flush, or on destruction when modified. The usual path is to write a small
 * file, change it through the engine and read the raw bytes back. Other tests cover lookups with
 * their size limits and files that are read-only, missing, changed from outside or not regular
 * files. MessageRecorder collects the engine's messages, so a test can also check how often a
 * fault is reported.
 */
#include "config/ini_file.h"
#include "support/file_size_limit.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

#include <climits>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Puts the bytes into a fresh file, lets the engine use it, and returns the file's bytes once
// the engine is gone (it writes back on destruction when modified).
std::string fileAfter(const std::string& original, const std::function<void(INI_File&)>& use, bool expectModified)
{
    TempDir dir;
    dir.write("t.ini", original);
    {
        INI_File ini(dir.file("t.ini"));
        use(ini);
        // Has to be checked inside the block, before the destructor saves the change.
        EXPECT_EQ(ini.modified, expectModified);
    }
    return dir.read("t.ini");
}

struct RoundTripCase {
    const char* what;
    std::string input;
    std::string written; // before the section the test adds
};

TEST(IniFile, WritingBackKeepsEveryLineInOrderWithOnlyTheNormalisations)
{
    const std::string longValue(300, 'v');
    // Blanks go at the ends of a line, around the first = and after the opening bracket, but not
    // before the closing one: "[ Main ]" is written as "[Main ]". Text after the closing bracket
    // is dropped and a missing final line end is added. Repeated keys and sections aren't merged.
    const RoundTripCase cases[] = {
        {"lines before the first section", "; top\n\nfirst\n[A]\nx=1\n", "; top\r\n\r\nfirst\r\n[A]\r\nx=1\r\n"},
        {"spaces inside the brackets", "[ Main ]\nk=v\n", "[Main ]\r\nk=v\r\n"},
        {"text after the bracket", "  [B] trailing\n", "[B]\r\n"},
        {"spaces around = and further =", "[S]\nKey = some=value \n", "[S]\r\nKey=some=value\r\n"},
        {"comment and blank line", "[S]\n  ;note\n\nk=v\n", "[S]\r\n;note\r\n\r\nk=v\r\n"},
        {"CR LF input", "[S]\r\na=1\r\n\r\n;c\r\n", "[S]\r\na=1\r\n\r\n;c\r\n"},
        {"no final line end", "[S]\na=1", "[S]\r\na=1\r\n"},
        {"bracket without close is a line", "[S]\n[open\n", "[S]\r\n[open\r\n"},
        {"empty key and empty value", "[S]\n=x\ny=\n", "[S]\r\n=x\r\ny=\r\n"},
        {"duplicates stay", "[S]\nk=1\nk=2\n[s]\nk=3\n", "[S]\r\nk=1\r\nk=2\r\n[s]\r\nk=3\r\n"},
        {"long line kept whole", "[S]\nk=" + longValue + "\n", "[S]\r\nk=" + longValue + "\r\n"},
    };
    // The table is written with CR LF; a file whose lines end in LF alone keeps them so.
    const auto lfOnly = [](std::string text) {
        // Each pass drops the CR of the first CR LF left, so "a\r\nb" becomes "a\nb"; the loop
        // ends when the search finds none.
        for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
            text.erase(at, 1);
        return text;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An unchanged file isn't written back, so a section is added to make the engine save the
        // lines under test.
        const auto addSection = [](INI_File& f) { EXPECT_TRUE(f.writeString("Added", "k", "v")); };
        const std::string written = c.written + "[Added]\r\nk=v\r\n";
        const bool crlf = c.input.find("\r\n") != std::string::npos;
        EXPECT_EQ(fileAfter(c.input, addSection, true), crlf ? written : lfOnly(written));
    }
}

TEST(IniFile, AReadOnlyFileIsNeverReplaced)
{
    MessageRecorder recorder;
    TempDir dir;
    const std::string original = "[S]\nk=v\n";
    dir.write("t.ini", original);
    const std::string path = dir.file("t.ini");
    ::chmod(path.c_str(), 0444);
    {
        INI_File ini(path);
        EXPECT_TRUE(ini.writeString("S", "k", "changed"));
        EXPECT_FALSE(ini.flush());
        EXPECT_TRUE(ini.modified) << "kept for a later attempt";
    }
    EXPECT_EQ(dir.read("t.ini"), original);
    // Just the first message is compared: modified is still set when ini is destroyed, and that
    // second attempt may report as well.
    ASSERT_FALSE(recorder.messages.empty());
    EXPECT_EQ(recorder.messages.front(), "Initialisation file \"" + path + "\" is Read Only: settings not saved");
}

TEST(IniFile, GetStringFindsTheFirstMatchIgnoringCase)
{
    TempDir dir;
    dir.write("t.ini", "top=1\n[GENERAL]\nlocation=IO91\nempty=\ndup=first\ndup=second\n"
                       "[ Main ]\nk=v\n[general]\nlocation=other\n");
    INI_File ini(dir.file("t.ini"));
    // result is the length of the text given, but 0 when the section is absent, although the
    // default is still copied: Nope with size 4 gives "def" and 0. size includes a closing NUL, so
    // size 3 cuts IO91 to IO. Lines before the first header are found under ?Comments. "[ Main ]"
    // is held with its trailing blank, so "main " matches it and "Main" doesn't.
    struct Case {
        OptText section, key;
        const char* def;
        int size;
        std::string text;
        int result;
    } cases[] = {
        {"General", "Location", "", 255, "IO91", 4},    {"?Comments", "TOP", "", 255, "1", 1},
        {"general", "empty", "dflt", 255, "", 0},       {"General", "dup", "", 255, "first", 5},
        {"General", "missing", "dflt", 255, "dflt", 4}, {"General", "Location", "", 3, "IO", 2},
        {"Main", "k", "dflt", 255, "dflt", 0},          {"main ", "k", "", 255, "v", 1},
        {"Nope", "k", "default", 4, "def", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(*c.section) + "/" + std::string(*c.key));
        std::string out = "junk";
        EXPECT_EQ(ini.getString(c.section, c.key, c.def, out, c.size), c.result);
        EXPECT_EQ(out, c.text);
    }
}

TEST(IniFile, KeyListingHoldsTheNamedKeysThatFit)
{
    TempDir dir;
    dir.write("t.ini", "[S]\nA=1\n;comment\nB=2\n[E]\n;only\n[L]\nLONG=1\nX=2\n");
    INI_File ini(dir.file("t.ini"));
    using namespace std::string_literals;
    // Without a key name getString lists the section's keys, each followed by a NUL, with one more
    // NUL at the end, and result counts them all: 2 + 2 + 1 = 5 for S. LONG takes 5 + 1 = 6 bytes,
    // which with the spare just fits size 7. Comment lines aren't listed. The s suffix keeps the
    // embedded NULs, where a plain literal would end.
    struct Case {
        const char* section;
        int size;
        std::string listing;
        int result;
    } cases[] = {
        {"S", 10, "A\0B\0\0"s, 5},  {"E", 10, "\0"s, 1},
        {"S", 5, "A\0\0"s, 3},      // B no longer fits with its NUL, the closing NUL and a spare
        {"L", 7, "LONG\0\0"s, 6},   // the listing stops at the first key that does not fit
        {"Missing", 10, "dflt", 0}, // an absent section gives the default
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + std::to_string(c.size));
        std::string out;
        EXPECT_EQ(ini.getString(c.section, std::nullopt, "dflt", out, c.size), c.result);
        EXPECT_EQ(out, c.listing);
    }
}

TEST(IniFile, GetIntReadsTheLeadingNumber)
{
    TempDir dir;
    dir.write("t.ini", "[S]\nmixed=12abc\nword=abc\nsigned= -7\nhuge=99999999999\n");
    INI_File ini(dir.file("t.ini"));
    // Reading stops at the first character that isn't part of the number, so 12abc gives 12, and a
    // value without a number gives 0, not the default. Too large a value is held at INT_MAX. The
    // default serves for an absent key or section; passing no name gives 0.
    struct Case {
        OptText section, key;
        int def, expected;
    } cases[] = {
        {"S", "mixed", 5, 12},  {"S", "word", 5, 0},      {"S", "signed", 5, -7},    {"S", "huge", 5, INT_MAX},
        {"S", "missing", 5, 5}, {"Other", "mixed", 5, 5}, {"S", std::nullopt, 9, 0}, {std::nullopt, "mixed", 9, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section.value_or("-")) + "/" + std::string(c.key.value_or("-")));
        EXPECT_EQ(ini.getInt(c.section, c.key, c.def), c.expected);
    }
}

TEST(IniFile, WriteStringSetsAddsAndDeletes)
{
    const std::string base = "[S]\r\na=1\r\nb=2\r\nc=3\r\n";
    // A missing value means deletion: with a key it removes that line, without one it empties the
    // section. Deleting in an absent section still adds its header, which counts as a change, so
    // modified is expected in that case too.
    struct Case {
        const char* what;
        std::function<void(INI_File&)> change;
        std::string written;
    } cases[] = {
        {"change a value, keeping the key's case", [](INI_File& f) { f.writeString("s", "B", "9"); },
         "[S]\r\na=1\r\nb=9\r\nc=3\r\n"},
        {"add a key", [](INI_File& f) { f.writeString("S", "d", "4"); }, base + "d=4\r\n"},
        {"add a section", [](INI_File& f) { f.writeString("T", "k", ""); }, base + "[T]\r\nk=\r\n"},
        {"delete a key", [](INI_File& f) { f.writeString("S", "b", std::nullopt); }, "[S]\r\na=1\r\nc=3\r\n"},
        {"delete in an absent section leaves it behind, empty",
         [](INI_File& f) { f.writeString("X", "k", std::nullopt); }, base + "[X]\r\n"},
        {"empty a section, keeping its header", [](INI_File& f) { f.writeString("S", std::nullopt, std::nullopt); },
         "[S]\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fileAfter(base, c.change, true), c.written);
    }
}

TEST(IniFile, FileIsRewrittenOnlyWhenChanged)
{
    const std::string original = "[S]\nk=v\n"; // LF ends: any rewrite would show as CR LF
    // None of these uses may set modified, the flag that makes the destructor write. Deleting x
    // changes nothing because its section exists and no header has to be added.
    struct Case {
        const char* what;
        std::function<void(INI_File&)> use;
    } cases[] = {
        {"only read",
         [](INI_File& f) {
             std::string out;
             f.getString("S", "k", "", out, 255);
         }},
        {"same value written", [](INI_File& f) { f.writeString("S", "k", "v"); }},
        {"deleting an absent key of a present section", [](INI_File& f) { f.writeString("S", "x", std::nullopt); }},
        {"flush form", [](INI_File& f) { EXPECT_FALSE(f.writeString(std::nullopt, std::nullopt, std::nullopt)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fileAfter(original, c.use, false), original);
    }
}

TEST(IniFile, FileWithoutSectionsIsReportedAndNeverOverwritten)
{
    MessageRecorder recorder;
    TempDir dir;
    const std::string original = "; just a note\nkey=value\n";
    dir.write("t.ini", original);
    const std::string path = dir.file("t.ini");
    {
        INI_File ini(path);
        // refresh fails for want of a section header, yet the lines stay available for lookup.
        EXPECT_FALSE(ini.refresh());
        std::string out;
        EXPECT_EQ(ini.getString("?Comments", "key", "", out, 255), 5); // the lines are held
        EXPECT_EQ(out, "value");
        // Adding a section in memory doesn't lift the refusal: the flush fails, and the destructor
        // leaves the file alone too.
        ini.writeString("New", "k", "v");
        EXPECT_FALSE(ini.flush());
    }
    EXPECT_EQ(dir.read("t.ini"), original);
    // The whole list is compared, so neither the failed flush nor the destruction may add a second
    // message.
    EXPECT_EQ(recorder.messages,
              std::vector<std::string>{"Initialisation file \"" + path + "\" invalid (no sections)."});
}

TEST(IniFile, MissingFileIsReportedOnEachAccessAndMadeByAFlush)
{
    MessageRecorder recorder;
    TempDir dir;
    const std::string path = dir.file("new.ini");
    INI_File ini(path);
    std::string out;
    EXPECT_EQ(ini.getString("S", "k", "d", out, 255), 0);
    EXPECT_EQ(ini.getInt("S", "k", 3), 3);
    const std::string notFound = "Initialisation file \"" + path + "\" not found.";
    EXPECT_EQ(recorder.messages, (std::vector<std::string>{notFound, notFound}));

    ini.writeString("S", "k", "v");
    EXPECT_TRUE(ini.flush());
    EXPECT_EQ(dir.read("new.ini"), "[S]\r\nk=v\r\n");
    EXPECT_EQ(ini.getString("S", "k", "d", out, 255), 1);
    EXPECT_EQ(out, "v");
    // The write, the flush and the read after it have added one message between them.
    EXPECT_EQ(recorder.messages.size(), 3u);
}

TEST(IniFile, OutsideChangeIsReadAtTheNextAccess)
{
    TempDir dir;
    dir.write("t.ini", "[S]\nk=old\n");
    INI_File ini(dir.file("t.ini"));
    std::string out;
    ini.getString("S", "k", "", out, 255);
    EXPECT_EQ(out, "old");

    dir.write("t.ini", "[S]\nk=newer\n");
    ini.getString("S", "k", "", out, 255);
    EXPECT_EQ(out, "newer");

    // Pending changes of the memory copy are written out before the outside version is read.
    ini.writeString("S", "mine", "1");
    // The outside version is lost here: k=outside and other=2 are overwritten by the copy in
    // memory, which holds k=newer and the new key.
    dir.write("t.ini", "[S]\nk=outside\nother=2\n");
    EXPECT_EQ(ini.getInt("S", "mine", 0), 1);
    EXPECT_EQ(dir.read("t.ini"), "[S]\nk=newer\nmine=1\n");
}

TEST(IniFile, FailedWriteKeepsTheChangesForTheNextFlush)
{
    TempDir dir;
    const auto folder = dir.path() / "sub";
    std::filesystem::create_directory(folder);
    const std::string path = (folder / "t.ini").string();
    dir.write("sub/t.ini", "[S]\n");
    INI_File ini(path);
    ini.writeString("S", "k", "v");
    std::filesystem::remove_all(folder);

    EXPECT_FALSE(ini.flush());
    EXPECT_TRUE(ini.modified);
    std::filesystem::create_directory(folder);
    EXPECT_TRUE(ini.flush());
    EXPECT_FALSE(ini.modified);
    // The line ends are still LF although the file was gone: the style read before the folder was
    // removed is kept.
    EXPECT_EQ(dir.read("sub/t.ini"), "[S]\nk=v\n");
}

} // namespace

TEST(IniFile, AFlushThatFailsPartWayLeavesTheFileAsItWas)
{
    MessageRecorder recorder;
    TempDir dir;
    const std::string earlier = "[CurrentContests]\r\n1=a.qzv\r\n[General]\r\nCall=G4XYZ\r\n";
    dir.write("t.ini", earlier);
    const std::string path = dir.file("t.ini");
    INI_File ini(path);
    // A value of 4000 characters against a limit of 100 bytes makes the write fail part way.
    ini.writeString("General", "Location", std::string(4000, 'x'));
    {
        // The limit is confined to this block, so that the checks below and ini's destructor run
        // without it.
        FileSizeLimit disk(100);
        EXPECT_FALSE(ini.flush());
    }
    EXPECT_EQ(recorder.messages,
              std::vector<std::string>{"Failed to write initialisation file \"" + path + "\": File too large"});
    EXPECT_EQ(dir.read("t.ini"), earlier);
    // t.ini must be the one entry in the folder, which shows that no half-written file is left
    // beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
    EXPECT_TRUE(ini.modified);
}

TEST(IniFile, ADirectoryOrFifoIsReportedAndNeverRead)
{
    MessageRecorder recorder;
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "folder.ini");
    // Opening a FIFO to read blocks while nobody has it open to write, so an engine that opened it
    // before checking its type would hang here.
    ASSERT_EQ(::mkfifo(dir.file("pipe.ini").c_str(), 0600), 0);
    for (const char* name : {"folder.ini", "pipe.ini"}) {
        recorder.messages.clear();
        INI_File ini(dir.file(name));
        EXPECT_FALSE(ini.refresh());
        EXPECT_EQ(recorder.messages,
                  std::vector<std::string>{"Initialisation file \"" + dir.file(name) + "\" is not a regular file."});
        ini.writeString("S", "k", "v");
        EXPECT_FALSE(ini.flush()) << "what is there is not ours to replace";
    }
}
