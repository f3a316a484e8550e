#include "base/dtg.h"

#include "base/leading_number.h"
#include "base/local_time.h"

namespace {

// Texts reach us from C buffers as well as strings: a NUL ends the text.
std::string_view upToNul(std::string_view text)
{
    const auto nul = text.find('\0');
    return nul == std::string_view::npos ? text : text.substr(0, nul);
}

// A text that is empty or starts with a blank or the separator leaves the value blank.
bool blankStart(std::string_view text, char separator)
{
    return text.empty() || text[0] == ' ' || text[0] == separator;
}

char charAt(std::string_view text, std::size_t i)
{
    return i < text.size() ? text[i] : ' ';
}

} // namespace

dtg::dtg(bool now)
{
    if (!now) {
        setDate("", true);
        setTime("", true);
        return;
    }
    setDate(formatLocalNow("%d/%m/%y"), true);
    setTime(formatLocalNow("%H:%M:%S"), true);
}

void dtg::setDate(std::string_view text, bool displayForm)
{
    text = upToNul(text);
    if (blankStart(text, '/'))
        date = "      ";
    else if (!displayForm)
        date = text.substr(0, 6);
    else if (text.size() != 8 || text[2] != '/' || text[5] != '/')
        date = "      ";
    else {
        const char compact[] = {text[6], text[7], text[3], text[4], text[0], text[1]};
        date = std::string_view(compact, sizeof compact);
    }
}

void dtg::setTime(std::string_view text, bool displayForm)
{
    text = upToNul(text);
    if (blankStart(text, ':'))
        time = "    ";
    else if (!displayForm)
        time = text.substr(0, 4);
    else {
        const char compact[] = {charAt(text, 0), charAt(text, 1), charAt(text, 3), charAt(text, 4)};
        time = std::string_view(compact, sizeof compact);
    }
}

std::string dtg::dateText(bool displayForm) const
{
    if (!displayForm)
        return date;
    const std::string_view d = date; // its length looked for once
    return {charAt(d, 4), charAt(d, 5), '/', charAt(d, 2), charAt(d, 3), '/', charAt(d, 0), charAt(d, 1)};
}

std::string dtg::timeText(bool displayForm) const
{
    if (!displayForm)
        return time;
    const std::string_view t = time;
    return {charAt(t, 0), charAt(t, 1), ':', charAt(t, 2), charAt(t, 3)};
}

std::string dtg::century() const
{
    // The date read as a leading decimal number (blank reads 0): yymmdd, whose yy is its 10000s.
    return centuryOfYear(leadingNumber(date) / 10000) == 19 ? "19" : "20";
}
