/*
 * Builds the plain-text report that one entrant receives. The member position picks both the
 * entry, through the group's list of indexes into the adjudication's entries, and its result, so
 * the two lists must run in step. Scores and verdict counts come first, then one pass over the
 * contacts prints those the result calls lost, each with the other log's record when one was
 * compared.
 */
#include "exchange/adjudication/adjudication.h"
#include "exchange/adjudication/results_text.h"

namespace {

std::string claimedText(long long claimed)
{
    // A claim of 0 is a real claim and prints as 0; a negative one stands for none.
    return claimed < 0 ? "not given" : std::to_string(claimed);
}

} // namespace

std::string entryReport(const Adjudication& done, const AdjudicatedGroup& group, std::size_t member)
{
    const Entry& entry = done.entries[group.group.entries[member]];
    const EntryResult& result = group.results[member];
    std::string text = "Adjudication of " + entry.call + ", " + group.group.contestName + ", " + group.group.band +
                       "\r\nClaimed score: " + claimedText(result.claimed) +
                       "\r\nAdjudicated score: " + std::to_string(result.adjudicated) +
                       "\r\nContacts: " + std::to_string(entry.contacts.size());
    // Verdicts with a count of zero are left out, so the line names just what occurred.
    for (int v = 0; v < verdictCount; ++v)
        if (const int count = result.counts[static_cast<std::size_t>(v)])
            text += ", " + std::string(verdictName(static_cast<Verdict>(v))) + " " + std::to_string(count);
    text += "\r\n";
    bool heading = false;
    for (std::size_t k = 0; k < entry.contacts.size(); ++k) {
        if (!result.lost(k))
            continue;
        // The flag also tells the code after the loop whether any contact was listed.
        if (!heading)
            text += "\r\nContacts that lost points:\r\n";
        heading = true;
        const ContactVerdict& verdict = result.verdicts[k];
        const ContactScore& score = result.scores[k];
        text += "\r\nline " + std::to_string(entry.contacts[k].line) + ": " +
                std::string(entry.recordText(entry.contacts[k])) + "\r\n  " +
                std::string(verdictName(verdict.verdict)) +
                (verdict.reason.empty() ? std::string() : ": " + verdict.reason) + " (" +
                (score.claimed >= 0 ? "claimed " + std::to_string(score.claimed) + ", " : std::string()) + "worth " +
                std::to_string(score.points) + " points, " + std::to_string(score.scored) + " scored)\r\n";
        // otherEntry is a position in this group, not in done.entries, so it has to go through the
        // group's index list.
        if (verdict.otherEntry >= 0 && verdict.otherContact >= 0) {
            const Entry& other = done.entries[group.group.entries[static_cast<std::size_t>(verdict.otherEntry)]];
            const EntryContact& theirs = other.contacts[static_cast<std::size_t>(verdict.otherContact)];
            text += "  " + other.call + " line " + std::to_string(theirs.line) + ": " +
                    std::string(other.recordText(theirs)) + "\r\n";
        }
    }
    if (!heading)
        text += "\r\nNo contact lost points.\r\n";
    return text;
}
