// The RSGB log reader (.LOG): the cover sheet is skipped, then each line is one contact or
// comment record in the fixed columns the RSGB export writes, its remark's status words read back
// as the flags they stand for. Bytes are taken as they are; lines end in LF, CR LF or CR alone.
// A line too long for a contact is left out and named.

#include "exchange/rsgb/rsgb_import.h"
#include "base/leading_number.h"
#include "base/text.h"
#include "exchange/import_batches.h"
#include "exchange/import_driver.h"
#include "exchange/rsgb/rsgb_remark.h"
#include "exchange/text_lines.h"
#include "log/contest.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::size_t maxLineLength = 254;

// The field at column, at most width characters, without blanks around it; columns past the
// end of the line are blank.
std::string_view column(std::string_view line, std::size_t at, int width)
{
    return at < line.size() ? trimmedWindow(line.substr(at), width) : std::string_view();
}

bool isCode(char c)
{
    return c != ' ';
}

bool isBlankAt(std::string_view line, std::size_t at)
{
    return at >= line.size() || line[at] == ' ';
}

// The call column of a line.
std::string_view callOf(std::string_view line)
{
    return column(line, 21, 15);
}

// The comment record line the export writes: no call (call, the line's), "COMMENT" at column 93.
bool isCommentLine(std::string_view line, std::string_view call)
{
    return call.empty() && column(line, 93, 7) == "COMMENT";
}

// The points column: a contact that claims some is no duplicate to the log.
long pointsOf(std::string_view line)
{
    return leadingNumber(column(line, 59, 5));
}

// A contact line whose date is blank (a contest kept without dates) begins with blanks, not a
// digit; it is told from the cover sheet by the blanks between the leading fields and a call
// or a comment.
bool isUndatedContactLine(std::string_view line)
{
    constexpr std::size_t blankColumns[] = {0, 1, 2, 3, 4, 5, 6, 11, 16, 20};
    for (std::size_t at : blankColumns)
        if (!isBlankAt(line, at))
            return false;
    const std::string_view time = column(line, 7, 4);
    if (time.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const std::string_view call = callOf(line);
    return isCommentLine(line, call) || (!call.empty() && isBlankAt(line, 36));
}

// points: the line's, as pointsOf reads them.
void fillFromRemark(log_contact& contact, std::string_view line, long points)
{
    const RsgbRemark remark = splitRsgbRemark(column(line, 93, 80));
    contact.flags |= remark.flags;
    if (!remark.duplicate && points == 0)
        contact.flags |= cfNonScoring;
    // The export writes district codes of up to three letters at column 81; two present
    // characters there mark one, and the remark then holds no place.
    if (line.size() > 82 && isCode(line[81]) && isCode(line[82])) {
        contact.qth = column(line, 81, 3);
        assignTrimmed(contact.comments, remark.hasBar ? remark.comment : remark.place, 27);
    } else {
        assignTrimmed(contact.qth, remark.place, 27);
        assignTrimmed(contact.comments, remark.comment, 27);
    }
}

// points: the line's, as pointsOf reads them.
void fillFromLine(log_contact& contact, std::string_view line, long points)
{
    contact.comments.clear();
    contact.when.setDate(column(line, 0, 6), false);
    contact.when.setTime(column(line, 7, 4), false);
    // The mode column; a blank one leaves the contest's mode.
    if (const std::string_view mode = column(line, 17, 3); !mode.empty())
        contact.mode = mode;
    const std::string_view call = callOf(line);
    if (isCommentLine(line, call)) {
        contact.flags |= cfAdjudicatorComment;
        contact.comments = column(line, 101, 60);
        return;
    }
    contact.setCall(call);
    contact.rstSent = column(line, 37, 3);
    contact.serialSent = column(line, 41, 4);
    contact.rstRcvd = column(line, 46, 3);
    contact.serialRcvd = column(line, 50, 4);
    contact.op1 = column(line, 65, 6);
    contact.locValue.loc = column(line, 72, 6);
    fillFromRemark(contact, line, points);
}

// Hands each contact line after the cover sheet to take, with its number; a line too long is
// left out in records.
template <typename Take>
void forEachContactLine(std::string_view bytes, RecordSink& records, Take take)
{
    bool inContacts = false;
    TextLines lines(bytes);
    std::string_view line;
    while (lines.next(line)) {
        // Blank from its first character on: a padded line is not trimmed just to see that.
        if (std::all_of(line.begin(), line.end(), isBlank))
            continue;
        if (!inContacts && !std::isdigit(static_cast<unsigned char>(line[0])) && !isUndatedContactLine(line))
            continue;
        inContacts = true;
        if (line.size() > maxLineLength) {
            records.leaveOut(lines.number(), "line longer than " + std::to_string(maxLineLength) + " characters");
            continue;
        }
        take(line, lines.number());
    }
}

// The contact lines of bytes made into contacts of records' target and handed to sink: records
// itself, or the batches of another thread's storing.
void readContactLines(std::string_view bytes, const ImportRecords& records, RecordSink& sink)
{
    std::unique_ptr<log_contact> entry;
    forEachContactLine(bytes, sink, [&](std::string_view line, int number) {
        records.renew(entry);
        const long points = pointsOf(line);
        fillFromLine(*entry, line, points);
        // Points claimed: not a duplicate to the log.
        sink.take(*entry, number, {column(line, 12, 4), {}}, points != 0);
    });
}

} // namespace

void readRsgbLog(std::string_view bytes, ImportRecords& records, std::size_t leastReadApart)
{
    contest& target = records.target();
    target.homeValid = false;
    target.writeHeader();
    target.nextBlock = 1;
    if (bytes.size() < leastReadApart) {
        readContactLines(bytes, records, records);
        return;
    }
    ImportBatches batches;
    batches.readApart(records, [&] { readContactLines(bytes, records, batches); });
}

void readRsgbLog(std::string_view bytes, ImportRecords& records)
{
    // Some 8,000 lines: below this a thread costs more than it saves.
    constexpr std::size_t leastReadApart = 768 * 1024;
    readRsgbLog(bytes, records, leastReadApart);
}

void surveyRsgbLog(std::string_view bytes, ImportRecords& records)
{
    forEachContactLine(bytes, records, [&](std::string_view line, int) { records.noteBand(column(line, 12, 4)); });
}
