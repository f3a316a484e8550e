/*
 * Examines the text of a finished EDI file for the tests. The text is split into lines, and the
 * contact records are taken from the section that the [QSORecords line opens. One check goes
 * through the layout by position, from the characters allowed to the fields of each record;
 * another adds up the records and compares the totals with the claims in the header. Two helpers
 * read a single header value and blank out the program's version, so that files from different
 * versions can be compared.
 */
#include "edi_checks.h"

#include "base/version.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace {

// The order matters: expectEdiWellFormed compares these keys with the header lines by position, so
// moving an entry changes the layout it demands.
const char* const headerKeys[] = {"TName", "TDate", "PCall", "PWWLo", "PExch", "PAdr1", "PAdr2", "PSect", "PBand",
                                  "PClub", "RName", "RCall", "RAdr1", "RAdr2", "RPoCo", "RCity", "RCoun", "RPhon",
                                  "RHBBS", "MOpe1", "MOpe2", "STXEq", "SPowe", "SRXEq", "SAnte", "SAntH", "CQSOs",
                                  "CQSOP", "CWWLs", "CWWLB", "CExcs", "CExcB", "CDXCs", "CDXCB", "CToSc", "CODXC"};
constexpr std::size_t headerKeyCount = sizeof headerKeys / sizeof headerKeys[0];

// Empty parts are kept, so "a;;b" gives three parts and a text ending in the separator gives an
// empty last one; the field count and lines() both depend on this. The separator must not be
// empty, or the search would never advance.
std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + separator.size())
        parts.emplace_back(text.substr(start, at - start));
    parts.emplace_back(text.substr(start));
    return parts;
}

bool digits(const std::string& text, std::size_t minCount, std::size_t maxCount)
{
    // Both bounds are inclusive. The cast is needed because isdigit is undefined for negative char
    // values.
    return text.size() >= minCount && text.size() <= maxCount &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The lines of the file without their CR LF ends; the file must end in one.
std::vector<std::string> lines(const std::string& edi)
{
    EXPECT_TRUE(edi.size() >= 2 && edi.substr(edi.size() - 2) == "\r\n") << "the last line ends in CR LF";
    std::vector<std::string> all = split(edi, "\r\n");
    // Drops the empty part after the final CR LF. If that ending is missing, the check above has
    // failed and this removes the last real line.
    all.pop_back();
    return all;
}

// Collects the lines after the [QSORecords line up to the next one that starts with a bracket,
// each split into fields. Without such a section the list is empty.
std::vector<std::vector<std::string>> records(const std::string& edi)
{
    std::vector<std::string> all = lines(edi);
    auto start =
        std::find_if(all.begin(), all.end(), [](const std::string& l) { return l.rfind("[QSORecords;", 0) == 0; });
    std::vector<std::vector<std::string>> fields;
    if (start == all.end())
        return fields;
    for (auto line = start + 1; line != all.end() && line->rfind("[", 0) != 0; ++line)
        fields.push_back(split(*line, ";"));
    return fields;
}

} // namespace

std::string ediHeaderValue(const std::string& edi, const std::string& key)
{
    for (const std::string& line : lines(edi))
        if (line.rfind(key + "=", 0) == 0)
            return line.substr(key.size() + 1);
    // Tells a missing key apart from one that is present with an empty value.
    return "(absent)";
}

void expectEdiWellFormed(const std::string& edi)
{
    for (std::size_t i = 0; i < edi.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(edi[i]);
        bool lineEnd =
            (c == '\r' && i + 1 < edi.size() && edi[i + 1] == '\n') || (c == '\n' && i > 0 && edi[i - 1] == '\r');
        ASSERT_TRUE(lineEnd || (c >= 32 && c <= 126)) << "byte " << int(c) << " at offset " << i;
    }
    std::vector<std::string> all = lines(edi);
    // Fatal, as the lines are indexed below. The smallest file has the opening line, the 36 header
    // lines, the remarks and records headings and the end line: 36 + 4 = 40.
    ASSERT_GE(all.size(), headerKeyCount + 4);
    EXPECT_EQ(all[0], "[REG1TEST;1]");
    for (std::size_t k = 0; k < headerKeyCount; ++k) {
        const std::string& line = all[1 + k];
        // On a line with no "=", npos + 1 wraps to 0, so the empty text is compared and the line
        // fails. The message counts lines from 1 with the opening line included, hence k + 2.
        EXPECT_EQ(line.substr(0, line.find('=') + 1), std::string(headerKeys[k]) + "=") << "header line " << k + 2;
        EXPECT_LE(line.size(), 75u) << line;
    }
    std::size_t at = 1 + headerKeyCount;
    EXPECT_EQ(all[at], "[Remarks]");
    std::vector<std::vector<std::string>> qsos = records(edi);
    EXPECT_EQ(all[at + 1], "[QSORecords;" + std::to_string(qsos.size()) + "]");
    EXPECT_EQ(all.size(), at + 2 + qsos.size() + 1) << "nothing after the end line";
    const std::string& end = all.back();
    EXPECT_EQ(end, std::string("[END;Tavrin ") + tavrinVersion + "]");
    for (const std::vector<std::string>& f : qsos) {
        // Guards the fixed indexes below, since a record with fewer fields would be read out of
        // bounds.
        ASSERT_EQ(f.size(), 15u) << testing::PrintToString(f);
        SCOPED_TRACE(testing::PrintToString(f));
        EXPECT_TRUE(digits(f[0], 6, 6)) << "date YYMMDD";
        EXPECT_TRUE(digits(f[1], 4, 4)) << "time HHMM";
        EXPECT_FALSE(f[2].empty()) << "call";
        EXPECT_TRUE(digits(f[3], 1, 1)) << "mode code";
        EXPECT_TRUE(digits(f[5], 3, 9)) << "sent serial of at least 3 digits";
        EXPECT_LE(f[8].size(), 6u) << "exchange";
        EXPECT_LE(f[9].size(), 6u) << "locator";
        EXPECT_TRUE(digits(f[10], 1, 9)) << "points";
        for (std::size_t mark = 11; mark <= 13; ++mark)
            EXPECT_TRUE(f[mark].empty() || f[mark] == "N") << "new multiplier mark " << mark;
        EXPECT_TRUE(f[14].empty() || f[14] == "D") << "duplicate mark";
        if (f[14] == "D" || f[2] == "ERROR") {
            EXPECT_EQ(f[10], "0");
        }
    }
}

void expectEdiClaimsMatchRecords(const std::string& edi)
{
    long long valid = 0, points = 0, squares = 0, exchanges = 0, countries = 0;
    std::string first, last;
    for (const std::vector<std::string>& f : records(edi)) {
        ASSERT_EQ(f.size(), 15u);
        // The century comes from comparing texts: "991231" is not below "30" and becomes 19991231,
        // while "250503" becomes 20250503. With all dates at eight digits, text order is date
        // order for the minimum and maximum.
        std::string date = (f[0] >= "30" ? "19" : "20") + f[0];
        first = first.empty() ? date : std::min(first, date);
        last = std::max(last, date);
        long long p = std::stoll(f[10]);
        points += p;
        // A contact worth 0 points is not counted as valid, yet its multiplier marks are still
        // added below.
        valid += p > 0 && f[14] != "D" && f[2] != "ERROR";
        exchanges += f[11] == "N";
        squares += f[12] == "N";
        countries += f[13] == "N";
    }
    long long multipliers = squares + exchanges + countries;
    EXPECT_EQ(ediHeaderValue(edi, "TDate"), first.empty() ? "" : first + ";" + last);
    EXPECT_EQ(ediHeaderValue(edi, "CQSOs"), std::to_string(valid) + ";1");
    EXPECT_EQ(ediHeaderValue(edi, "CQSOP"), std::to_string(points));
    EXPECT_EQ(ediHeaderValue(edi, "CWWLs"), std::to_string(squares) + ";0;1");
    EXPECT_EQ(ediHeaderValue(edi, "CExcs"), std::to_string(exchanges) + ";0;1");
    EXPECT_EQ(ediHeaderValue(edi, "CDXCs"), std::to_string(countries) + ";0;1");
    for (const char* bonus : {"CWWLB", "CExcB", "CDXCB"})
        EXPECT_EQ(ediHeaderValue(edi, bonus), "0");
    // With no multipliers the total is the points alone, not zero. For example, 500 points with
    // two squares and one country give 500 * 3 = 1500.
    EXPECT_EQ(ediHeaderValue(edi, "CToSc"), std::to_string(multipliers > 0 ? points * multipliers : points));
}

// Works on its own copy and removes just the version text, keeping the closing bracket. A text
// without the end line comes back unchanged.
std::string ediWithoutVersion(std::string edi)
{
    const std::string end = "\r\n[END;Tavrin ";
    const std::size_t from = edi.rfind(end);
    if (from != std::string::npos) {
        const std::size_t version = from + end.size();
        edi.erase(version, edi.find(']', version) - version);
    }
    return edi;
}
