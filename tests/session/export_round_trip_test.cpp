// Our own exports read back (EDI, ADIF and RSGB .LOG): the example contest (deleted, non-scoring, backpacker, comment
// and CW contacts among its own) exported, imported and exported again gives the same file but for the line naming the
// program, and the same totals.

#include "example_contest.h"
#include "exchange/export_formats.h"
#include "log/contest.h"
#include "log/scoring.h"
#include "session/contest_app.h"
#include "session/log_import.h"
#include "support/contest_workspace.h"
#include "support/message_recorder.h"
#include "support/scripted_import_ui.h"

#include <gtest/gtest.h>

namespace {

// The file without the lines that name the program or the contest file written from.
std::string withoutGenerator(const std::string& text)
{
    std::string kept;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        std::string line = text.substr(at, end - at);
        if (line.rfind("[END;", 0) != 0 && line.rfind("From file ", 0) != 0)
            kept += line;
        at = end;
    }
    return kept;
}

struct Totals {
    long long score;
    int multipliers, countries, districts, squares;
    bool operator==(const Totals&) const = default;
};

Totals totalsOf(const contest& log)
{
    overall_score overall = overallScore(log);
    return {overall.score, overall.multipliers, log.countryTotal, log.districtTotal, log.squareTotal};
}

} // namespace

TEST(ExportRoundTrip, EachFormatReadsBackToTheSameFileAndTotals)
{
    ContestWorkspace workspace(true);
    ASSERT_TRUE(writeExampleContest(workspace.dir.file("example.qzv")));
    contest& original = workspace.open("example.qzv");
    original.station.entrant = "Bredon Hill Group";
    original.station.email = "entry@bredon.invalid";
    original.station.section = "Multi";
    EntryDetails details = entryDetailItems();
    loadDetails(details, &original);
    const Totals before = totalsOf(original);

    for (auto [kind, extension] : {std::pair{int(ekEdi), ".EDI"}, {int(ekAdif), ".ADI"}, {int(ekRsgbLog), ".LOG"}}) {
        SCOPED_TRACE(extension);
        const std::string first = ContestWorkspace::exportText(original, kind);
        const std::string source = "trip" + std::to_string(kind) + extension; // each its own contest
        workspace.dir.write(source, first);

        ScriptedImportUI ui;
        ui.source = source;
        ui.detailsSteps = {[&details](EntryDetails& items) {
            // What the file does not carry is given as the user would; the rest comes from it.
            for (std::size_t i = 0; i < items.size(); ++i)
                if (items[i].type != DetailType::text || items[i].text.find_first_not_of(' ') == std::string::npos)
                    items[i] = details[i];
        }};
        MessageRecorder recorder;
        ProtoContest* previous = currentContest;
        ASSERT_TRUE(importLog(kind, ui)) << (recorder.messages.empty() ? "" : recorder.messages.front());
        contest& imported = *currentContestLog();
        EXPECT_EQ(withoutGenerator(ContestWorkspace::exportText(imported, kind)), withoutGenerator(first));
        EXPECT_TRUE(totalsOf(imported) == before);
        EXPECT_EQ(recorder.messages, std::vector<std::string>{});
        theApp->closeCurrent();
        currentContest = previous;
    }
}
