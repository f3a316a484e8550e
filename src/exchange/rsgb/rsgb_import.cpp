// The RSGB log reader (.LOG): the cover sheet is skipped, then each line is one contact in the
// fixed columns the RSGB export writes. Bytes are taken as they are; lines end in LF, CR LF or CR
// alone. A line too long for a contact is left out and named.

#include "exchange/rsgb/rsgb_import.h"
#include "base/leading_number.h"
#include "base/text.h"
#include "exchange/import_driver.h"
#include "log/contest.h"

#include <cctype>

namespace {

constexpr std::size_t maxLineLength = 254;

// The lines of the bytes one at a time, without their line ends (LF, CR LF or CR alone).
class Lines {
public:
    explicit Lines(std::string_view bytes) : rest_(bytes) {}

    bool next(std::string_view& line)
    {
        if (rest_.empty())
            return false;
        const std::size_t end = rest_.find_first_of("\r\n");
        line = rest_.substr(0, end);
        std::size_t skip = end == std::string_view::npos ? rest_.size() : end + 1;
        if (end != std::string_view::npos && rest_[end] == '\r' && skip < rest_.size() && rest_[skip] == '\n')
            ++skip;
        rest_.remove_prefix(skip);
        ++number_;
        return true;
    }
    int number() const { return number_; }

private:
    std::string_view rest_;
    int number_ = 0;
};

// The field at column, at most width characters, without blanks around it; columns past the
// end of the line are blank.
std::string column(std::string_view line, std::size_t at, int width)
{
    std::string text;
    if (at < line.size())
        assignTrimmed(text, line.substr(at), width);
    return text;
}

bool isCode(char c)
{
    return c != ' ';
}

void fillFromLine(log_contact& contact, std::string_view line)
{
    contact.comments.clear();
    contact.when.setDate(column(line, 0, 6), false);
    contact.when.setTime(column(line, 7, 4), false);
    // The mode column; a blank one leaves the contest's mode.
    if (std::string mode = column(line, 17, 3); !mode.empty())
        contact.mode = mode;
    contact.setCall(column(line, 21, 15));
    contact.rstSent = column(line, 37, 3);
    contact.serialSent = column(line, 41, 4);
    contact.rstRcvd = column(line, 46, 3);
    contact.serialRcvd = column(line, 50, 4);
    if (leadingNumber(column(line, 59, 5)) == 0)
        contact.flags |= cfNonScoring;
    contact.op1 = column(line, 65, 6);
    contact.locValue.loc = column(line, 72, 6);
    // The export writes district codes of up to three letters at column 81; two present
    // characters there mark one.
    if (line.size() > 82 && isCode(line[81]) && isCode(line[82])) {
        contact.qth = column(line, 81, 3);
        contact.comments = column(line, 93, 27);
    } else {
        contact.qth = column(line, 93, 27);
    }
}

} // namespace

void readRsgbLog(std::string_view bytes, ImportRecords& records)
{
    contest& target = records.target();
    target.homeValid = false;
    target.writeHeader();
    target.nextBlock = 1;
    bool inContacts = false;
    Lines lines(bytes);
    std::string_view line;
    while (lines.next(line)) {
        if (trimBoth(line).empty())
            continue;
        if (!inContacts && !std::isdigit(static_cast<unsigned char>(line[0])))
            continue;
        inContacts = true;
        if (line.size() > maxLineLength) {
            records.leaveOut(lines.number(), "line longer than " + std::to_string(maxLineLength) + " characters");
            continue;
        }
        auto entry = records.blank();
        fillFromLine(*entry, line);
        if (!(entry->flags & cfNonScoring))
            records.keepNotDuplicate(*entry); // points claimed: not a duplicate to the log
        records.take(entry, lines.number());
    }
}
