#include "exchange/column_line.h"

#include "base/control_bytes.h"
#include "base/text.h"
#include "exchange/table/qso_table.h"

void ColumnLine::putRight(std::size_t column, std::size_t cells, std::string_view text)
{
    const std::string_view kept = trimmedWindow(text, int(cells));
    std::copy(kept.begin(), kept.end(), cells_ + column + cells - kept.size());
}

void ColumnLine::putSerialText(std::size_t column, std::string_view serial)
{
    putRight(column, 4, serialField(serial));
}

void ColumnLine::appendTo(std::string& out, std::size_t count)
{
    count = std::min(count, width);
    // Tested in a loop over a multiple of sixteen cells, which the compiler turns into a few
    // vector instructions for each sixteen; the cells past count up to there hold no more than
    // spaces and the fields' own bytes.
    const std::size_t tested = (count + 15) / 16 * 16;
    unsigned char control = 0;
    for (std::size_t i = 0; i < tested; ++i)
        control |= static_cast<unsigned char>(isControlByte(static_cast<unsigned char>(cells_[i])));
    const std::size_t start = out.size();
    out.append(cells_, count);
    if (!control)
        return;
    for (std::size_t i = start; i < out.size(); ++i)
        if (isControlByte(static_cast<unsigned char>(out[i])))
            out[i] = '?';
}

std::string_view longDateOf(const dtg& when, char (&buffer)[8])
{
    const std::string_view date = std::string_view(when.date);
    const bool digits = date.size() == 6 && allDecimalDigits(date);
    // Six digits: their year's century written without a string for it.
    char* end = buffer;
    if (digits) {
        const int century = dtg::centuryOfYear((date[0] - '0') * 10 + (date[1] - '0'));
        *end++ = static_cast<char>('0' + century / 10);
        *end++ = static_cast<char>('0' + century % 10);
    } else {
        const std::string century = when.century();
        end = std::copy(century.begin(), century.end(), end);
    }
    end = std::copy(date.begin(), date.end(), end);
    return {buffer, std::size_t(end - buffer)};
}
