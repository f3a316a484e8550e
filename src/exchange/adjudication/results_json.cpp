/*
 * Assembles all results as one JSON document by joining strings. Each row of resultRows becomes an
 * object with the entry's scores, a count for every verdict, its ODX and the contacts that lost
 * points, which lostJson lists. Texts go through quoted, while numbers are written bare. A missing
 * claimed score or ODX of an entry is null, but a contact's missing claim in the lost list stays
 * -1.
 */
#include "exchange/adjudication/adjudication.h"
#include "exchange/adjudication/results_text.h"
#include "exchange/adjudication/standings.h"

#include <cstdio>

namespace {

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string lostJson(const Adjudication& done, const AdjudicatedGroup& group, const Entry& entry,
                     const EntryResult& result)
{
    std::string json = "[";
    for (std::size_t k = 0; k < entry.contacts.size(); ++k) {
        // The same test picks the contacts in the text report, so both list the same ones.
        if (!result.lost(k))
            continue;
        const ContactVerdict& verdict = result.verdicts[k];
        // The array text is longer than its opening bracket once an object is in it, so its size
        // tells whether a comma is due.
        json += std::string(json.size() > 1 ? "," : "") + "{\"line\":" + std::to_string(entry.contacts[k].line) +
                ",\"record\":" + quoted(entry.recordText(entry.contacts[k])) +
                ",\"verdict\":" + quoted(verdictName(verdict.verdict)) + ",\"reason\":" + quoted(verdict.reason) +
                ",\"claimed\":" + std::to_string(result.scores[k].claimed) +
                ",\"points\":" + std::to_string(result.scores[k].points) +
                ",\"scored\":" + std::to_string(result.scores[k].scored);
        // Both positions must be set before the other log can be looked up. otherEntry counts
        // within the group, so the group's list turns it into an index of done.entries. The
        // "other" key is absent when nothing was compared.
        if (verdict.otherEntry >= 0 && verdict.otherContact >= 0) {
            const Entry& other = done.entries[group.group.entries[static_cast<std::size_t>(verdict.otherEntry)]];
            const EntryContact& theirs = other.contacts[static_cast<std::size_t>(verdict.otherContact)];
            json += ",\"other\":{\"call\":" + quoted(other.call) + ",\"line\":" + std::to_string(theirs.line) +
                    ",\"record\":" + quoted(other.recordText(theirs)) + "}";
        }
        json += "}";
    }
    return json + "]";
}

} // namespace

std::string resultsJson(const Adjudication& done, const AdjudicationRules& rules)
{
    std::string json = "{\"leftOut\":" + std::to_string(done.leftOut) + ",\"results\":[";
    bool first = true;
    for (const ResultRow& row : resultRows(done.groups, done.entries, rules)) {
        const EntryResult& result = row.group->results[row.member];
        // The comma belongs to the entry before, and the line feed puts every entry on a line of
        // its own.
        json += std::string(first ? "" : ",") + "\n{\"contest\":" + quoted(row.group->group.contestName) +
                ",\"band\":" + quoted(row.group->group.band) + ",\"section\":" + quoted(row.section) +
                ",\"place\":" + std::to_string(row.place) + ",\"call\":" + quoted(row.entry->call) +
                ",\"locator\":" + quoted(row.entry->locator) + ",\"file\":" + quoted(row.entry->path) +
                ",\"claimed\":" + (result.claimed < 0 ? std::string("null") : std::to_string(result.claimed)) +
                ",\"adjudicated\":" + std::to_string(result.adjudicated) + ",\"counts\":{";
        // Zero counts are written too, so each entry has the same set of keys.
        for (int v = 0; v < verdictCount; ++v)
            json += std::string(v ? "," : "") + quoted(verdictName(static_cast<Verdict>(v))) + ":" +
                    std::to_string(result.counts[static_cast<std::size_t>(v)]);
        json += "},\"odx\":" +
                (row.odxKm < 0 ? std::string("null")
                               : "{\"call\":" + quoted(row.odxCall) + ",\"locator\":" + quoted(row.odxLocator) +
                                     ",\"km\":" + std::to_string(row.odxKm) + "}") +
                ",\"lost\":" + lostJson(done, *row.group, *row.entry, result) + "}";
        first = false;
    }
    return json + "\n]}\n";
}
