/*
 * Gathers a contest's figures and turns them into one-line texts. contestSummary fills a plain
 * struct from the contest's totals, its contacts and overallScore; summaryLine then needs that
 * struct alone. exportDoneLine works out its two figures directly from the contest.
 */
#include "session/contest_summary.h"

#include "exchange/report.h"
#include "log/contest.h"
#include "log/scoring.h"

int contactCount(contest& log)
{
    int count = 0;
    for (int i = 0; i < log.contactTotal(); ++i) {
        const log_contact* entry = log.contactAt(i);
        // Of five entries, one blank, one deleted and one a comment, two are counted.
        if (!entry->isBlank() && !(entry->flags & cfDeleted) && !entry->isComment())
            ++count;
    }
    return count;
}

ContestSummary contestSummary(contest& log)
{
    ContestSummary summary;
    summary.contacts = contactCount(log);
    // Entries are not filtered here as in contactCount; a claim above zero alone makes one valid.
    for (int i = 0; i < log.contactTotal(); ++i)
        if (claimedPoints(*log.contactAt(i), log) > 0)
            ++summary.validQsos;
    // Totals are taken as the log holds them, so they must be up to date before the call.
    summary.points = log.scoreTotal;
    summary.countries = log.countryTotal;
    summary.districts = log.districtTotal;
    summary.squares = log.squareTotal;
    summary.countryMult = log.countryMult;
    summary.districtMult = log.districtMult;
    summary.locatorMult = log.locatorMult;
    const overall_score overall = overallScore(log);
    summary.multipliers = overall.multipliers;
    summary.claimedScore = overall.score;
    // Without a best contact hasBestDx stays false, and summaryLine leaves the DX part out.
    if (const log_contact* best = log.bestDxContact()) {
        summary.hasBestDx = true;
        summary.dxCall = best->callText;
        summary.dxLocator = best->locValue.loc;
        summary.dxKm = best->score;
    }
    summary.band = log.band;
    summary.call = log.myCall;
    summary.locator = log.myLocator.loc;
    return summary;
}

std::string summaryLine(const ContestSummary& summary)
{
    std::string line = std::to_string(summary.contacts) + " contacts, " + std::to_string(summary.validQsos) +
                       " valid, " + std::to_string(summary.points) + " points, " + std::to_string(summary.multipliers) +
                       " multipliers, claimed score " + std::to_string(summary.claimedScore);
    if (summary.hasBestDx)
        line += ", best DX " + summary.dxCall + " " + summary.dxLocator + " " + std::to_string(summary.dxKm) + " km";
    return line;
}

std::string exportDoneLine(contest& log, const std::string& outputName)
{
    return "wrote " + outputName + ": " + std::to_string(contactCount(log)) + " contacts, claimed score " +
           std::to_string(overallScore(log).score);
}
