// The RSGB log reader (.LOG): the cover sheet is skipped, then each line is one contact in the
// fixed columns the RSGB export writes. Bytes are taken as they are; lines end in LF or CR LF.

#include "base/leading_number.h"
#include "base/messages.h"
#include "base/text.h"
#include "exchange/import_store.h"
#include "exchange/rsgb/rsgb_import.h"
#include "log/contest.h"

#include <cctype>
#include <istream>

namespace {

constexpr std::size_t maxLineLength = 254;

enum class LineRead { line, tooLong, end };

// Reads one line without its line end. Never holds more than one line end's byte beyond the
// longest line allowed, whatever the input.
LineRead readLine(std::streambuf& in, std::string& line)
{
    line.clear();
    for (;;) {
        int c = in.sbumpc();
        if (c == std::char_traits<char>::eof()) {
            if (line.empty())
                return LineRead::end;
            break;
        }
        if (c == '\n')
            break;
        if (line.size() > maxLineLength) // room for a CR after the longest line
            return LineRead::tooLong;
        line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line.size() > maxLineLength ? LineRead::tooLong : LineRead::line;
}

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

void readRsgbLog(contest& target, std::istream& in)
{
    target.homeValid = false;
    ImportWrites writes(target);
    target.writeHeader();
    target.nextBlock = 1;
    std::streambuf* source = in.rdbuf();
    if (!source)
        return;
    bool inContacts = false;
    std::string line;
    for (;;) {
        LineRead read = readLine(*source, line);
        if (read != LineRead::line)
            break;
        if (trimBoth(line).empty())
            continue;
        if (!inContacts && !std::isdigit(static_cast<unsigned char>(line[0])))
            continue;
        inContacts = true;
        auto entry = std::make_unique<log_contact>(target);
        fillFromLine(*entry, line);
        if (!target.appendContact(entry)) {
            if (!target.isFull())
                showMessage("Failure while saving contact");
            break;
        }
    }
}
