#pragma once
// The date and time of one contact, kept as the digit texts every file format carries:
// date yymmdd, time hhmm. No calendar arithmetic, no range checks.

#include "base/fixed_text.h"

#include <string>
#include <string_view>

class dtg {
public:
    FixedText<6> date; // yymmdd; six spaces when blank
    FixedText<4> time; // hhmm; four spaces when blank

    // Blank, or stamped with the present local date and time (to the minute).
    explicit dtg(bool now = false);

    // Display form: dd/mm/yy (anything else makes the date blank); compact form: yymmdd, stored
    // as given (at most six characters).
    void setDate(std::string_view text, bool displayForm);
    // Display form: hh:mm or hh:nn:ss (characters 0, 1, 3, 4 are taken); compact form: hhmm,
    // stored as given (at most four characters).
    void setTime(std::string_view text, bool displayForm);

    // dd/mm/yy (8 characters, missing ones shown as spaces), or the stored date.
    std::string dateText(bool displayForm) const;
    // hh:mm (5 characters, missing ones shown as spaces), or the stored time.
    std::string timeText(bool displayForm) const;

    // "20" for years 00 to 29 (and a blank date), "19" for years 30 to 99.
    std::string century() const;
    // The century (19 or 20) a two-digit year of a contest date lies in, as century() takes it:
    // from 30 on, the last one.
    static constexpr int centuryOfYear(long twoDigitYear) { return twoDigitYear >= 30 ? 19 : 20; }
    // The compact date with its year widened to four digits: yyyymmdd.
    std::string longDateText() const { return century().append(date); }
};
