#pragma once
// The cover sheet of an RSGB log: a text template whose "%key%" placeholders are replaced by
// the entry's values. Kept apart from the contest so the template rules can be used and tested
// on plain values.

#include "exchange/export_writer.h"

#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>

// One template line taken apart at its first two "%" signs.
struct TemplateLine {
    std::string text; // before the first "%"
    bool hasKey = false;
    std::string key; // between the first and the second "%" (to the end without a second one)
    bool hasRest = false;
    std::string rest; // after the second "%", copied as it is
};

// Splits the first 80 characters of a line; a CR, LF or NUL ends the line's text.
TemplateLine splitTemplateLine(std::string_view line);

// What the placeholders stand for.
struct CoverSheetValues {
    std::string name, band, call, locator, qth;
    std::string power;               // already in watts
    std::set<std::string> operators; // "ops": written as lines of their own
    long qsoCount = 0;
    long score = 0;
    int mults = 0;          // "mults" shows "N/A" for 0; "total" is score x mults
    bool hasBestDx = false; // without one, the three DX placeholders stay empty
    std::string dxCall, dxLoc;
    long dxDistance = 0;
    // Any other key: its value in the settings, the key itself by default.
    std::function<std::string(const std::string& key)> setting;
};

// The longest template line read; a longer one ends the template.
constexpr std::size_t maxTemplateLine = 254;

// Writes the template's lines with their placeholders replaced; lines that come out empty are
// not written.
void writeCoverSheet(std::istream& in, writer& out, const CoverSheetValues& values);
