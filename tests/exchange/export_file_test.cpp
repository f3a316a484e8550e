/*
 * Exports a contest of two contacts to named targets and checks the return value, the messages
 * shown and what is on disk afterwards. The fixture writes the contest into a workspace folder and
 * opens it, and the tests pass it to exportToFile. A failed export has to leave an earlier file as
 * it was with nothing new beside it, a device has to stay a device, and the program's own input
 * files are refused. A contest copy is checked together with its companion file of station
 * details.
 */
#include "exchange/export_formats.h"
#include "log/contest.h"
#include "log/station_details.h"
#include "support/contest_workspace.h"
#include "support/file_size_limit.h"
#include "support/message_recorder.h"
#include "support/test_contests.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;

class ExportFile : public ::testing::Test {
protected:
    ExportFile()
    {
        workspace.write("test.qzv", {}, twoContacts());
        log = &workspace.open("test.qzv");
    }

    // Counts files and folders alike, without going into subfolders, so a leftover file shows
    // whatever its name.
    std::size_t folderEntries() const
    {
        return std::size_t(std::distance(fs::directory_iterator(workspace.dir.path()), fs::directory_iterator()));
    }

    ContestWorkspace workspace;
    contest* log = nullptr;
};

} // namespace

TEST_F(ExportFile, AFailedExportKeepsWhatWasAtTheTarget)
{
    const std::string earlier = "an earlier good entry\r\n";
    struct Case {
        const char* name;
        bool templateMissing;
        rlim_t diskBytes;
        std::string message;
    };
    // One failure comes from a missing input, the other in the middle of the output. The full disk
    // is imitated by a limit on file size, which is why the message ends in "File too large".
    const Case cases[] = {
        {"template missing", true, RLIM_INFINITY, "Failed to open RSGB cover sheet defaults file (cover.427)"},
        {"disk full part-way", false, 300, "Failed to write " + workspace.dir.file("good.LOG") + ": File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageRecorder messages;
        // Both files are written anew for each row, before the template is removed and before the
        // limit applies.
        workspace.dir.write("good.LOG", earlier);
        workspace.dir.write("cover.427", "Entry for %call%\n");
        if (c.templateMissing)
            fs::remove(workspace.dir.path() / "cover.427");
        // Counted after the preparations, so a difference later can come from the export alone.
        const std::size_t entries = folderEntries();
        bool written;
        {
            // The inner block ends the life of the limit before the checks run; the result is
            // declared outside to outlast it.
            FileSizeLimit disk(c.diskBytes);
            written = exportToFile(*log, workspace.dir.file("good.LOG"), ekRsgbLog);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(messages.messages, Strings{c.message});
        EXPECT_EQ(workspace.dir.read("good.LOG"), earlier);
        EXPECT_EQ(folderEntries(), entries) << "no temporary file is left";
    }
}

TEST_F(ExportFile, ADeviceTargetIsWrittenInPlaceAndKept)
{
    MessageRecorder messages;
    EXPECT_TRUE(exportToFile(*log, "/dev/null", ekAdif));
    EXPECT_TRUE(messages.messages.empty());
    // On Linux each write to /dev/full fails for lack of space, which tests the failure path of a
    // target written in place.
    EXPECT_FALSE(exportToFile(*log, "/dev/full", ekAdif));
    EXPECT_EQ(messages.messages, Strings{"Failed to write /dev/full: No space left on device"});
    // An export that renamed a finished file over its target would leave a regular file here.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(ExportFile, EveryFileTheProgramReadsIsRefusedAsATarget)
{
    for (const char* name : {"Contest.ini", "cover.427", "cty.dat", "cty.SYN", "district.CTL", "district.SYN"}) {
        SCOPED_TRACE(name);
        MessageRecorder messages;
        const std::string before = workspace.dir.read(name);
        EXPECT_FALSE(exportToFile(*log, name, ekPrintListing));
        EXPECT_EQ(messages.messages, Strings{std::string("Cannot export onto a file the program reads: ") + name});
        EXPECT_EQ(workspace.dir.read(name), before);
    }
}

TEST_F(ExportFile, AContestCopyTakesTheStationDetailsAlongWhenThereAreAny)
{
    // The second round empties the entrant again, so no details are left. Then no companion may be
    // written, and reading the details of such a copy has to give the same empty set.
    for (bool withDetails : {true, false}) {
        SCOPED_TRACE(withDetails);
        log->station.entrant = withDetails ? "Bredon Hill Group" : "";
        MessageRecorder messages;
        messages.answerOkCancel(false); // no editing: the copy is written
        const std::string copy = workspace.dir.file(withDetails ? "copy.qzv" : "bare.qzv");
        EXPECT_TRUE(exportToFile(*log, copy, ekContestCopy));
        EXPECT_EQ(messages.messages, Strings{});
        EXPECT_TRUE(fs::exists(copy));
        EXPECT_EQ(fs::exists(stationDetailsPath(copy)), withDetails);
        EXPECT_EQ(readStationDetails(copy), log->station);
    }

    // Declining the copy leaves no contest and no companion (only the lock file of the name).
    MessageRecorder messages;
    messages.answerOkCancel(true);
    // The earlier copies are still in the folder, so the count is taken afresh.
    const std::size_t entries = folderEntries();
    EXPECT_FALSE(exportToFile(*log, workspace.dir.file("none.qzv"), ekContestCopy));
    EXPECT_FALSE(fs::exists(workspace.dir.file("none.qzv")));
    EXPECT_FALSE(fs::exists(workspace.dir.file("none.qzd")));
    EXPECT_EQ(folderEntries(), entries + 1);
}
