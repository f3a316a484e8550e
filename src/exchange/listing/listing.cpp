// The paged print listing (.PRN), the plain listing, and the page headers and footers they share.

#include "exchange/listing/listing.h"
#include "base/text.h"
#include "exchange/column_line.h"
#include "exchange/contact_remark.h"
#include "exchange/export_walk.h"
#include "exchange/export_writers.h"
#include "exchange/report.h"
#include "exchange/table/qso_table.h"
#include "log/contest.h"
#include "mults/mult_entries.h"

#include <cstring>
#include <iterator>

namespace {

constexpr int contactsPerPage = 25;
constexpr int contactsPerGroup = 5;
constexpr int bodyLinesPerPage = 55;
constexpr int listingWidth = 80;
constexpr int plainListingWidth = 79;
// Room for a line before it is cut to its width; fields may run past the width.
constexpr std::size_t lineRoom = 120;
// The cells a listing line is built in: the room and the words that run past its fields.
constexpr std::size_t lineCells = 128;

// The remark of a contact line: status, place or district, comment, and the new-multiplier marks.
void putListingRemark(LineField field, const contest_contact& c, std::string_view status)
{
    field << status << ' ';
    std::string_view place = std::string_view(c.qth);
    if (c.district) {
        place = std::string_view(c.district->code).substr(0, 3);
        place = place.substr(0, place.find('\0'));
    }
    putPlaceAndComment(field, place, std::string_view(c.comments));
    field << ' ';
    const auto star = [&field](std::string_view text) {
        field << '*';
        field.addUntilNul(text) << "* ";
    };
    if (c.multCount != 0) {
        if (c.newCountry && c.country)
            star(c.country->prefix);
        if (c.newDistrict && c.district)
            star(c.district->code);
        if (c.newSquare)
            star(std::string_view(c.locValue.loc).substr(0, 4));
    }
    field.close();
}

void appendTitleLines(std::string& body)
{
    LineBuffer line;
    line.fill(' ', listingWidth);
    putField(line, "Date", 4, 5);
    putField(line, "Sent", 21, 4);
    putField(line, "Received", 29, 9);
    body.append(line.view()).append("\r\n");
    line.fill(' ', listingWidth);
    putField(line, "UTC", 4, 5);
    putField(line, "Callsign", 10, 10);
    putField(line, "RST", 21, 3);
    putField(line, "S/N", 24, -4);
    putField(line, "RST", 29, 3);
    putField(line, "S/N", 32, -4);
    putField(line, "LOC", 37, 6);
    putField(line, "Comments", 44, 30);
    putField(line, "Score", 75, -5);
    body.append(line.view()).append("\r\n");
}

// The lines of a page header after its first: the same on every page, so a listing of
// thousands of pages makes them once.
std::string pageHeaderBody(contest& log, bool withTitles)
{
    std::string body;
    LineBuffer line;
    line.format("    Band %s MHz Call %s LOC %s QTH %s\r\n", oneLineText(log.band).c_str(),
                oneLineText(log.myCall).c_str(), oneLineText(log.myLocator.loc).c_str(),
                oneLineText(log.location).c_str());
    body.append(line.view()).append("\r\n");
    if (withTitles)
        appendTitleLines(body);
    else
        body.append("\r\n");
    line.fill('_', 80);
    body.append(line.view()).append("\r\n");
    return body.append("\r\n");
}

// The first line of a page header: the title, or the contest and the page number.
void writePageTitle(contest& log, writer& out, int page, int pageCount, const std::string& title)
{
    LineBuffer& line = out.buffer;
    if (!title.empty()) {
        line.format(" %s for Contest %-37.37s", title.c_str(), oneLineText(log.contestName).c_str());
        out.writeBuffer();
    } else if (page != 0) {
        line.format("    Contest %-53.53s Page %2d of %2d", oneLineText(log.contestName).c_str(), page, pageCount);
        out.writeBuffer();
    }
}

} // namespace

int appendListingLine(const contest_contact& contact, std::string& out, int width)
{
    const contest* log = contact.owner;
    if (!log || log->isList || (contact.flags & (cfDeleted | cfLocalComment)))
        return 0;
    ColumnLine line(lineCells);
    int points = 0;
    line.putDisplayTime(4, contact.when);
    if (contact.flags & cfAdjudicatorComment) {
        // The label is cut to "COMMENT" so that it ends before the comment's column.
        line.put(21, "COMMENT", 7);
        line.put<60>(29, contact.comments);
    } else {
        std::string_view status;
        if (contact.flags & cfNonScoring) {
            status = "No Score Claimed ";
        } else if (isDuplicate(contact)) {
            status = "Duplicate ";
        } else {
            status = waiverWords(contact);
            points = claimedPoints(contact, *log);
        }
        putExchange<10>(line, contact, {10, 21, 24, 29, 32}, log->includeSerial);
        const std::size_t next = 37 + putLocator(line, 37, contact, log->allowMicrowaveLocs) + 1;
        putListingRemark(line.field(next, 30), contact, status);
        line.putNumber(75, 5, points);
    }
    line.appendTo(out, std::min(std::size_t(std::max(width, 0)), lineRoom));
    return contact.score < 0 ? 0 : points;
}

void writePageHeader(contest& log, writer& out, int page, int pageCount, bool withTitles, const std::string& title)
{
    writePageTitle(log, out, page, pageCount, title);
    out.writeBytes(pageHeaderBody(log, withTitles));
}

void writePageFooter(writer& out, long long subtotal)
{
    out.writeRule();
    // The leading CR LF leaves a blank line under the rule. 51 spaces, 23 characters of wording
    // and a 6-place number make 80, the width of the rule.
    out.buffer.format("\r\n%51sSubtotal for this Page %6lld", "", subtotal);
    out.writeBuffer();
    out.writePageBreak();
}

namespace {

// Every page but the last holds contactsPerPage contacts, so counting the listed contacts
// gives the page count that "Page n of m" needs before the first page is written.
int pageCountOf(contest& log)
{
    int listed = 0;
    forEachListedContact(log, [&listed](const log_contact&) { ++listed; });
    // Rounds up: 26 contacts give (26 + 24) / 25 = 2 pages, and no contacts give 0. The count uses
    // the same walk as writePages, so the total agrees with the pages written.
    return (listed + contactsPerPage - 1) / contactsPerPage;
}

void writePages(contest& log, int handle)
{
    writer out(handle);
    const int pageCount = pageCountOf(log);
    const std::string headerBody = pageHeaderBody(log, true);
    int onPage = 0, lines = 0, pages = 0;
    long long subtotal = 0;
    std::uint64_t lastDate = 0; // a date's display text; 0, which none is, before the page's first
    forEachListedContact(log, [&](const log_contact& c) {
        if (onPage == 0) {
            writePageTitle(log, out, ++pages, pageCount, {});
            out.writeBytes(headerBody);
            lastDate = 0;
            lines = 0;
        }
        std::string& text = out.text();
        const std::uint64_t date = displayDateWord(c.when);
        if (date != lastDate) {
            lastDate = date;
            char shown[4 + sizeof date] = {' ', ' ', ' ', ' '};
            std::memcpy(shown + 4, &date, sizeof date);
            text.append(shown, sizeof shown);
        }
        text += "\r\n";
        ++lines;
        subtotal += appendListingLine(c, text, listingWidth);
        text += "\r\n";
        out.recordDone();
        ++lines;
        if (++onPage % contactsPerGroup == 0) {
            out.writeNewLine();
            ++lines;
        }
        if (onPage == contactsPerPage) {
            writePageFooter(out, subtotal);
            onPage = 0;
            subtotal = 0;
        }
    });
    if (onPage != 0) {
        for (; lines < bodyLinesPerPage; ++lines)
            out.writeNewLine();
        writePageFooter(out, subtotal);
    }
}

// The cells of the QSO table that a plain listing shows, as displayRow makes them, joined by
// spaces and cut to the width: time, call, serial and report sent, serial and report received,
// locator, QTH, score and bearing. A comment shows its time alone.
void appendPlainLine(std::string& out, const contest& log, const contest_contact& c)
{
    constexpr std::size_t shownCells = 10;
    // The widest cells, and room for the spaces between them.
    char text[5 + contact_width::wCall + 2 * (contact_width::wSerial + contact_width::wRst) + contact_width::wLoc +
              contact_width::wQth + 2 * 24 + shownCells];
    char* at = copyDisplayTime(text, c.when);
    const auto cell = [&at](std::string_view shown) {
        *at++ = ' ';
        at = copyShortText(at, shown);
    };
    if (c.flags & (cfDeleted | cfLocalComment | cfAdjudicatorComment)) {
        for (std::size_t k = 1; k < shownCells; ++k)
            cell({});
    } else {
        cell(std::string_view(c.callText));
        cell(std::string_view(c.serialSent));
        cell(std::string_view(c.rstSent));
        cell(log.includeSerial ? std::string_view(c.serialRcvd) : std::string_view());
        cell(std::string_view(c.rstRcvd));
        cell(std::string_view(c.locValue.loc).substr(0, log.allowMicrowaveLocs ? 8 : 6));
        cell(log.includeQth ? std::string_view(c.qth) : std::string_view());
        cell(scoreCell(c, log).substr(0, 24));
        cell(bearingCell(c, log).substr(0, 24));
    }
    appendOneLine(out, std::string_view(text, std::size_t(at - text)).substr(0, plainListingWidth));
    out += "\r\n";
}

void writeListingLines(contest& log, int handle)
{
    writer out(handle);
    writePageHeader(log, out, 0, 0, false, {});
    forEachListedContact(log, [&](const log_contact& c) {
        appendPlainLine(out.text(), log, c);
        out.recordDone();
    });
}

} // namespace

// Each part has a writer of its own, done before the next part writes to the file.
int writePrintListing(contest& log, int handle)
{
    writePages(log, handle);
    writeMultiplierLists(log, handle);
    writeSummary(log, handle);
    // The 0 says nothing about failed writes; those are noted against the handle, where the
    // export's SafeFile finds them.
    return 0;
}

int writePlainListing(contest& log, int handle)
{
    writeListingLines(log, handle);
    writeSummary(log, handle);
    return 0;
}
