// Whole exports of small contests written through the store, compared byte for byte with the
// files under golden/. scripts/update-golden.sh writes them afresh; every change to them is to be
// checked column by column before it is committed.

#include "edi/edi_checks.h"
#include "exchange/export_formats.h"
#include "log/contest.h"
#include "log/scoring.h"
#include "support/contest_workspace.h"
#include "support/golden_files.h"
#include "support/message_recorder.h"
#include "support/test_contests.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace {

std::string goldenPath(const std::string& name)
{
    return std::string(TAVRIN_SOURCE_DIR) + "/tests/exchange/golden/" + name;
}

// In update mode the file is written and nothing is compared. Both directions use binary mode, so
// line ends are kept and compared as they are.
void expectGolden(const std::string& name, const std::string& actual)
{
    if (updatingGoldenFiles()) {
        std::ofstream(goldenPath(name), std::ios::binary) << actual;
        return;
    }
    std::ifstream in(goldenPath(name), std::ios::binary);
    // This leaves expectGolden only, not the test that called it, so one run names all the golden
    // files that are missing.
    ASSERT_TRUE(in) << "missing " << goldenPath(name);
    std::ostringstream expected;
    expected << in.rdbuf();
    // The end line of an EDI entry names the program's version, which is checked on its own.
    if (name.ends_with(".EDI"))
        EXPECT_EQ(ediWithoutVersion(actual), ediWithoutVersion(expected.str())) << name;
    else
        EXPECT_EQ(actual, expected.str()) << name;
}

class ExportGolden : public ::testing::Test {
protected:
    // Writes the contest to a file, opens it again and compares its exports with the golden files
    // called name plus extension. With listing false, the .LST export is neither made nor
    // compared.
    void expectAll(const std::string& name, const ContestSetup& setup, const std::vector<Qso>& qsos, bool listing)
    {
        workspace.write(name + ".qzv", setup, qsos);
        contest& log = workspace.open(name + ".qzv");
        std::string prn = ContestWorkspace::exportText(log, ekPrintListing);
        expectGolden(name + ".PRN", prn);
        expectGolden(name + ".LOG", ContestWorkspace::exportText(log, ekRsgbLog));
        expectGolden(name + ".ADI", ContestWorkspace::exportText(log, ekAdif));
        std::string edi = ContestWorkspace::exportText(log, ekEdi);
        expectGolden(name + ".EDI", edi);
        // These checks work from the bytes alone, so they can catch a wrong entry even just after
        // the golden files were written afresh.
        expectEdiWellFormed(edi);
        expectEdiClaimsMatchRecords(edi);
        EXPECT_EQ(ediHeaderValue(edi, "CToSc"), std::to_string(overallScore(log).score)) << "as the summary claims";
        if (listing)
            expectGolden(name + ".LST", ContestWorkspace::exportText(log, ekListing));
        // The lists and the summary exported by themselves have to be, byte for byte, the end of
        // the full listing.
        std::string tail =
            ContestWorkspace::exportText(log, ekMultiplierLists) + ContestWorkspace::exportText(log, ekSummary);
        // Guards the subtraction below: with a listing shorter than the tail the unsigned
        // difference would wrap round and substr would throw.
        ASSERT_GE(prn.size(), tail.size());
        EXPECT_EQ(prn.substr(prn.size() - tail.size()), tail) << "pages, then the lists, then the summary";
    }

    ContestWorkspace workspace;
};

} // namespace

TEST_F(ExportGolden, EveryKindOfContactOverTwoPages)
{
    expectAll("mixed", mixedSetup, mixedContacts(), true);
}

TEST_F(ExportGolden, OnePageWithTheOptionsOff)
{
    expectAll("quiet", quietSetup, quietContacts(), true);
}

TEST_F(ExportGolden, AContestWithoutContacts)
{
    expectAll(
        "empty",
        [](contest& log) {
            log.scoring = 2;
            log.countryMult = true;
        },
        {}, false);
}

TEST_F(ExportGolden, TwoContestsExportAtOnceOnTwoThreads)
{
    workspace.write("mixed.qzv", mixedSetup, mixedContacts());
    workspace.write("quiet.qzv", quietSetup, quietContacts());
    contest& mixed = workspace.open("mixed.qzv");
    contest& quiet = workspace.open("quiet.qzv");
    // Each contest builds its lines in buffers of its own, so the exports cannot mix.
    auto exportRepeatedly = [](contest& log, std::string& prn, std::string& adi) {
        // Repeated so that the two threads overlap for some time. Each round replaces the texts,
        // and those of the last round are compared.
        for (int i = 0; i < 20; ++i) {
            prn = ContestWorkspace::exportText(log, ekPrintListing);
            adi = ContestWorkspace::exportText(log, ekAdif);
        }
    };
    std::string mixedPrn, mixedAdi, quietPrn, quietAdi;
    // A thread copies its arguments, so contests and result strings are passed by std::ref; the
    // results have to arrive in the strings declared above.
    std::thread first(exportRepeatedly, std::ref(mixed), std::ref(mixedPrn), std::ref(mixedAdi));
    std::thread second(exportRepeatedly, std::ref(quiet), std::ref(quietPrn), std::ref(quietAdi));
    // Both threads must have ended before the strings are read. The golden files are the ones used
    // by the two tests above, so exporting together has to give the same bytes as exporting alone.
    first.join();
    second.join();
    expectGolden("mixed.PRN", mixedPrn);
    expectGolden("mixed.ADI", mixedAdi);
    expectGolden("quiet.PRN", quietPrn);
    expectGolden("quiet.ADI", quietAdi);
}

TEST_F(ExportGolden, KindsWithoutAWriterWriteNothing)
{
    workspace.write("mixed.qzv", mixedSetup, mixedContacts());
    contest& log = workspace.open("mixed.qzv");
    for (int kind : {int(ekCustomText), int(ekReserved), 10, -1}) {
        // Starts at 0, which stands for success, so the -1 has to come from the call.
        int result = 0;
        EXPECT_EQ(ContestWorkspace::exportText(log, kind, &result), "") << kind;
        EXPECT_EQ(result, -1) << kind;
    }
}

TEST_F(ExportGolden, AContestCopyOpensAsTheSameContest)
{
    workspace.write("mixed.qzv", mixedSetup, mixedContacts());
    contest& log = workspace.open("mixed.qzv");
    std::string listing = ContestWorkspace::exportText(log, ekPrintListing);
    int entries = log.contactTotal();
    MessageRecorder recorder;
    // Answers the first question only. The second export below finds no scripted answer and gets
    // Cancel, which lets the copy be written.
    recorder.answerOkCancel(true);
    int result = 0;
    EXPECT_EQ(ContestWorkspace::exportText(log, ekContestCopy, &result), "");
    EXPECT_EQ(result, -1); // OK to "edit" abandons the copy
    {
        // The stream has a block of its own so that the file is flushed and closed before the
        // workspace opens it.
        std::ofstream copy(workspace.dir.file("copy.qzv"), std::ios::binary);
        copy << ContestWorkspace::exportText(log, ekContestCopy, &result); // unscripted: Cancel
        EXPECT_EQ(result, 0);
    }
    // One question for each of the two exports, with the same wording.
    EXPECT_EQ(recorder.questions, std::vector<std::string>(2, "Contest|Do you wish to edit the file?"));
    contest& copy = workspace.open("copy.qzv");
    EXPECT_EQ(copy.contactTotal(), entries);
    // One of the mixed entries is counted by contactTotal but not by contactCount, and the copy
    // has to keep that distinction.
    EXPECT_EQ(copy.contactCount, entries - 1);
    // The listing is the widest comparison here: it has to come out of the copy byte for byte as
    // it came from the original.
    EXPECT_EQ(ContestWorkspace::exportText(copy, ekPrintListing), listing);
}
