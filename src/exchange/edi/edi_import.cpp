#include "exchange/edi/edi_import.h"

#include "base/messages.h"
#include "base/text.h"
#include "exchange/band_table.h"
#include "exchange/edi/edi_claimed_scoring.h"
#include "exchange/edi/edi_reader.h"
#include "exchange/edi/edi_tables.h"
#include "log/contest.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

// Fields up to the received locator must be there; points and marks may be left off.
constexpr std::size_t minRecordFields = 10;

bool allDigits(std::string_view text, std::size_t count)
{
    return text.size() == count &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::string upper(std::string_view text)
{
    std::string kept = trimBoth(text);
    return upperCase(kept);
}

// The names of an operator line: callsigns separated by ";", "," or spaces.
std::vector<std::string> names(std::string_view line)
{
    std::vector<std::string> found;
    std::string name;
    for (char c : std::string(line) + ";") {
        if (c == ';' || c == ',' || c == ' ') {
            if (!name.empty())
                found.push_back(upper(name));
            name.clear();
        } else {
            name += c;
        }
    }
    return found;
}

// Which parts of the file go into the contest.
struct EdiParts {
    bool header;
    bool records;
};

class ContestFiller : public EdiHandler {
public:
    ContestFiller(contest& log, EdiImport& result, EdiParts parts) : log_(log), result_(result), parts_(parts) {}

    void onSection(std::string_view, std::string_view, int) override {}
    void onRemark(std::string_view, int) override {}

    void onHeaderValue(std::string_view key, std::string_view value, int) override
    {
        if (!parts_.header)
            return;
        result_.header.emplace_back(key, value);
        std::string text(value);
        if (named(key, "TName")) {
            log_.contestName = text;
        } else if (named(key, "PCall")) {
            log_.myCall = upper(text);
        } else if (named(key, "PWWLo")) {
            log_.myLocator.loc = upper(text);
            log_.setHome();
        } else if (named(key, "PAdr1")) {
            log_.location = text;
        } else if (named(key, "PBand")) {
            setBand(text);
        } else if (named(key, "SPowe")) {
            log_.power = text;
            log_.powerInWatts = true;
        } else if (named(key, "RCall")) {
            responsible_ = upper(text);
            setOperators();
        } else if (named(key, "MOpe1") || named(key, "MOpe2")) {
            for (std::string& name : names(text))
                operators_.push_back(std::move(name));
            setOperators();
        }
    }

    void onRecord(const std::vector<std::string_view>& fields, int line) override
    {
        // Once the file is full, the one message about it says what became of the rest.
        if (!parts_.records || full_)
            return;
        std::string reason = problemOf(fields);
        if (!reason.empty()) {
            result_.problems.push_back({line, reason});
            return;
        }
        auto c = std::make_unique<log_contact>(log_);
        std::string date = trimBoth(fields[0]);
        if (date.size() == 8)
            date.erase(0, 2); // the century
        c->when.setDate(date, false);
        c->when.setTime(trimBoth(fields[1]), false);
        c->setCall(upper(fields[2]));
        std::string code = trimBoth(fields[3]);
        c->mode = modeOfEdiCode(allDigits(code, 1) ? code[0] - '0' : 0);
        c->rstSent = trimBoth(fields[4]);
        c->serialSent = trimBoth(fields[5]);
        c->rstRcvd = trimBoth(fields[6]);
        c->serialRcvd = trimBoth(fields[7]);
        c->qth = trimBoth(fields[8]);
        c->locValue.loc = upper(fields[9]);
        if (log_.appendContact(c))
            ++result_.contacts;
        else if (log_.isFull())
            full_ = true;
        else
            result_.problems.push_back({line, "contact not saved"});
    }

private:
    // Every form of a band reads as the contest's text for it; a text that is no band is refused.
    void setBand(const std::string& text)
    {
        const Band* band = parseBand(text);
        if (!band && !trimBoth(text).empty())
            showMessage("PBand " + notABandMessage(text));
        log_.band = band ? band->bandText : "";
    }

    static bool named(std::string_view key, std::string_view name) { return compareNoCase(key, name) == 0; }

    static std::string problemOf(const std::vector<std::string_view>& fields)
    {
        if (fields.size() < minRecordFields)
            return "malformed record (" + std::to_string(fields.size()) + " fields) left out";
        std::string date = trimBoth(fields[0]);
        if (!allDigits(date, 6) && !allDigits(date, 8))
            return "malformed record (date \"" + date + "\") left out";
        if (!allDigits(trimBoth(fields[1]), 4))
            return "malformed record (time \"" + trimBoth(fields[1]) + "\") left out";
        std::string call = upper(fields[2]);
        if (call.empty())
            return "malformed record (no call) left out";
        if (call == "ERROR")
            return "ERROR record left out";
        return {};
    }

    // The responsible operator first, else the first named; the second is the next one named.
    void setOperators()
    {
        log_.operator1 = !responsible_.empty() ? responsible_ : operators_.empty() ? "" : operators_.front();
        log_.operator2.clear();
        for (const std::string& name : operators_)
            if (name != log_.operator1) {
                log_.operator2 = name;
                break;
            }
    }

    contest& log_;
    EdiImport& result_;
    EdiParts parts_;
    bool full_ = false;
    std::string responsible_;
    std::vector<std::string> operators_;
};

EdiImport importParts(std::string_view bytes, contest& log, EdiParts parts)
{
    EdiImport result;
    ContestFiller filler(log, result, parts);
    readEdi(bytes, filler);
    if (parts.header && claimsIaruPoints(bytes))
        log.scoring = scoringByIaruKm;
    return result;
}

} // namespace

EdiImport importEdi(std::string_view bytes, contest& log)
{
    return importParts(bytes, log, {true, true});
}

void importEdiHeader(std::string_view bytes, contest& log)
{
    importParts(bytes, log, {true, false});
}

EdiImport importEdiRecords(std::string_view bytes, contest& log)
{
    return importParts(bytes, log, {false, true});
}
