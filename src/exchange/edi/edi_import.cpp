#include "exchange/edi/edi_import.h"

#include "base/leading_number.h"
#include "base/locator.h"
#include "base/messages.h"
#include "base/text.h"
#include "exchange/band_table.h"
#include "exchange/edi/edi_claimed_scoring.h"
#include "exchange/edi/edi_reader.h"
#include "exchange/edi/edi_tables.h"
#include "exchange/import_batches.h"
#include "exchange/import_driver.h"
#include "log/contest.h"

#include <algorithm>
#include <memory>

namespace {

// Fields up to the received locator must be there; points and marks may be left off.
constexpr std::size_t minRecordFields = 10;

bool allDigits(std::string_view text, std::size_t count)
{
    return text.size() == count && allDecimalDigits(text);
}

// The names of an operator line: callsigns separated by ";", "," or spaces.
std::vector<std::string> names(std::string_view line)
{
    std::vector<std::string> found;
    std::string name;
    for (char c : std::string(line) + ";") {
        if (c == ';' || c == ',' || c == ' ') {
            if (!name.empty())
                found.push_back(upperTrimmed(name));
            name.clear();
        } else {
            name += c;
        }
    }
    return found;
}

// Widths of the contest file's contact fields.
constexpr std::size_t callWidth = 15, reportWidth = 3, serialWidth = 4, locatorWidth = 8, exchangeWidth = 27;

// Puts a record's field into a contact's, cut to what the contest file holds with a note
// naming the line.
class FieldCutter {
public:
    FieldCutter(ImportRecords& records, int line) : records_(records), line_(line) {}

    template <typename Field>
    void operator()(Field& into, std::string_view text, const char* what, std::size_t width)
    {
        const std::string_view value = trimBothView(text);
        if (value.size() > width)
            records_.note(line_, std::string(what) + " \"" + std::string(value) + "\" cut to " + std::to_string(width) +
                                     " characters");
        into = value.substr(0, width);
    }

private:
    ImportRecords& records_;
    int line_;
};

// Header values go into the contest when there is a result for them; records go through the
// import's records when there are such.
class ContestFiller : public EdiHandler {
public:
    // With batches, the records go to them instead, for another thread to store.
    ContestFiller(contest& log, EdiImport* result, ImportRecords* records, ImportBatches* batches = nullptr)
        : log_(log), result_(result), records_(records), sink_(batches ? static_cast<RecordSink*>(batches) : records)
    {
    }

    void onSection(std::string_view, std::string_view, int) override {}
    void onRemark(std::string_view, int) override {}
    // Without records to take, the header is all it reads.
    bool readsRecords() const override { return records_ != nullptr; }

    void onHeaderValue(std::string_view key, std::string_view value, int) override
    {
        if (!result_)
            return;
        result_->header.emplace_back(key, value);
        std::string text(value);
        if (named(key, "TName")) {
            log_.contestName = text;
        } else if (named(key, "PCall")) {
            log_.myCall = upperTrimmed(text);
        } else if (named(key, "PWWLo")) {
            log_.myLocator.loc = upperTrimmed(text);
            log_.setHome();
        } else if (named(key, "PAdr1")) {
            log_.location = text;
        } else if (named(key, "PBand")) {
            setBand(text);
        } else if (named(key, "SPowe")) {
            log_.power = text;
            log_.powerInWatts = true;
        } else if (named(key, "RCall")) {
            responsible_ = upperTrimmed(text);
            setOperators();
        } else if (named(key, "MOpe1") || named(key, "MOpe2")) {
            for (std::string& name : names(text))
                operators_.push_back(std::move(name));
            setOperators();
        } else if (std::string* detail = stationField(key)) {
            *detail = trimBoth(text);
        }
    }

    void onRecord(const std::vector<std::string_view>& fields, int line) override
    {
        if (!records_)
            return;
        std::string reason = problemOf(fields);
        if (!reason.empty()) {
            sink_->leaveOut(line, reason);
            return;
        }
        records_->renew(contact_);
        log_contact& c = *contact_;
        const std::string_view dateAsRead = trimBothView(fields[0]);
        // Without the century.
        c.when.setDate(dateAsRead.size() == 8 ? dateAsRead.substr(2) : dateAsRead, false);
        c.when.setTime(trimBothView(fields[1]), false);
        const std::string_view code = trimBothView(fields[3]);
        c.mode = modeOfEdiCode(allDigits(code, 1) ? code[0] - '0' : 0);
        FieldCutter cut(*records_, line);
        cut(c.serialSent, fields[5], "sent serial", serialWidth);
        const std::string call = upperTrimmed(fields[2]);
        bool checkDuplicate = false;
        if (call == "ERROR") {
            // A mistaken contact: it keeps its place in the serial flow.
            c.flags |= cfDeleted;
        } else {
            checkDuplicate = fillContact(c, call, fields, cut, line);
        }
        sink_->take(c, line, {{}, dateAsRead}, checkDuplicate);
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

    // Where a header value the contest file's header has no field for is kept.
    std::string* stationField(std::string_view key)
    {
        static constexpr std::pair<const char*, std::string StationDetails::*> fields[] = {
            {"TDate", &StationDetails::contestDates}, {"PExch", &StationDetails::exchange},
            {"PSect", &StationDetails::section},      {"PClub", &StationDetails::club},
            {"RName", &StationDetails::entrant},      {"RAdr1", &StationDetails::address},
            {"RAdr2", &StationDetails::address2},     {"RPoCo", &StationDetails::postCode},
            {"RCity", &StationDetails::city},         {"RCoun", &StationDetails::country},
            {"RPhon", &StationDetails::phone},        {"RHBBS", &StationDetails::email},
            {"STXEq", &StationDetails::equipment},    {"SRXEq", &StationDetails::receiver},
            {"SAnte", &StationDetails::antenna},      {"SAntH", &StationDetails::antennaHeight},
        };
        for (const auto& [name, member] : fields)
            if (named(key, name))
                return &(log_.station.*member);
        return nullptr;
    }

    static std::string problemOf(const std::vector<std::string_view>& fields)
    {
        if (fields.size() < minRecordFields)
            return "malformed record (" + std::to_string(fields.size()) + " fields) left out";
        const std::string_view date = trimBothView(fields[0]);
        if (!allDigits(date, 6) && !allDigits(date, 8))
            return "malformed record (date \"" + std::string(date) + "\") left out";
        if (const std::string_view time = trimBothView(fields[1]); !allDigits(time, 4))
            return "malformed record (time \"" + std::string(time) + "\") left out";
        if (trimBothView(fields[2]).empty())
            return "malformed record (no call) left out";
        return {};
    }

    // call: the record's, upper-cased. Whether the contact is to be kept from counting as a
    // duplicate.
    bool fillContact(log_contact& c, std::string_view call, const std::vector<std::string_view>& fields,
                     FieldCutter& cut, int line)
    {
        std::string_view kept;
        cut(kept, call, "call", callWidth);
        c.setCall(kept);
        cut(c.rstSent, fields[4], "sent report", reportWidth);
        cut(c.rstRcvd, fields[6], "received report", reportWidth);
        cut(c.qth, fields[8], "exchange", exchangeWidth);
        std::string_view serial = trimBothView(fields[7]);
        std::string locator = upperTrimmed(fields[9]);
        // A locator typed into the serial field, the locator field left empty.
        if (std::size_t space = serial.find(' '); locator.empty() && space != std::string::npos) {
            locator = upperTrimmed(serial.substr(space + 1));
            serial = serial.substr(0, space);
            records_->note(line, "serial and locator \"" + trimBoth(fields[7]) + "\" split");
        }
        cut(c.serialRcvd, serial, "received serial", serialWidth);
        cut(c.locValue.loc, locator, "locator", locatorWidth);
        const std::string_view mark = field(fields, 14);
        const bool duplicate = mark == "D" || mark == "d";
        double lon, lat;
        const std::string_view points = field(fields, 10);
        if (!points.empty() && leadingInt(points) == 0 && !duplicate &&
            locToLatLong(c.locValue.loc, lon, lat) == LOC_OK)
            c.flags |= cfNonScoring;
        return !duplicate;
    }

    static std::string_view field(const std::vector<std::string_view>& fields, std::size_t at)
    {
        return at < fields.size() ? trimBothView(fields[at]) : std::string_view();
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
    EdiImport* result_;
    ImportRecords* records_;
    RecordSink* sink_;                     // where the records go: records_, or the batches of another thread's storing
    std::unique_ptr<log_contact> contact_; // the record being read, one for every record
    std::string responsible_;
    std::vector<std::string> operators_;
};

// The multipliers an entry claims: a count above zero in its header (CExcs, CWWLs, CDXCs) or a
// mark in a record's column of new exchanges, squares or countries. An entry whose claimed total
// (CToSc) is its claimed QSO points (CQSOP) multiplies by nothing, whatever counts it lists.
class MultiplierClaims : public EdiHandler {
public:
    void onSection(std::string_view, std::string_view, int) override {}
    void onRemark(std::string_view, int) override {}
    void onHeaderValue(std::string_view key, std::string_view value, int) override
    {
        static constexpr const char* counts[3] = {"CExcs", "CWWLs", "CDXCs"};
        for (std::size_t i = 0; i < 3; ++i)
            if (compareNoCase(key, counts[i]) == 0 && leadingInt(trimBoth(value)) > 0)
                claimed[i] = true;
        if (compareNoCase(key, "CToSc") == 0)
            total_ = trimBoth(value);
        else if (compareNoCase(key, "CQSOP") == 0)
            points_ = trimBoth(value);
    }
    void onRecord(const std::vector<std::string_view>& fields, int) override
    {
        for (std::size_t i = 0; i < 3; ++i)
            if (firstMark + i < fields.size() && !trimBothView(fields[firstMark + i]).empty())
                claimed[i] = true;
    }
    // The header alone settles the claims when it claims all three or multiplies by nothing.
    bool readsRecords() const override { return !multipliesNothing() && !(claimed[0] && claimed[1] && claimed[2]); }

    bool multipliesNothing() const { return !total_.empty() && total_ == points_; }

    static constexpr std::size_t firstMark = 11;
    bool claimed[3] = {}; // exchange, square, country

private:
    std::string total_, points_;
};

// Turns on the multipliers the entry claims, before any contact is scored.
void takeClaimedMultipliers(std::string_view bytes, contest& log)
{
    MultiplierClaims claims;
    readEdi(bytes, claims);
    if (claims.multipliesNothing() || (!claims.claimed[0] && !claims.claimed[1] && !claims.claimed[2]))
        return;
    log.districtMult = log.districtMult || claims.claimed[0];
    log.locatorMult = log.locatorMult || claims.claimed[1];
    log.countryMult = log.countryMult || claims.claimed[2];
    log.writeHeader();
}

// The header's values into log and result; claimed points by the IARU rule choose its scoring.
// One reading serves both.
void readHeader(std::string_view bytes, contest& log, EdiImport& result)
{
    ContestFiller filler(log, &result, nullptr);
    ClaimedScoring claims;
    EdiTee both(filler, claims);
    readEdi(bytes, both);
    if (claims.claimsIaruPoints())
        log.scoring = scoringByIaruKm;
}

} // namespace

EdiImport importEdi(std::string_view bytes, contest& log)
{
    EdiImport result;
    const int before = log.contactTotal();
    {
        readHeader(bytes, log, result);
        ImportRecords records(log);
        importEdiRecords(bytes, records);
        for (const ImportProblem& problem : records.problems())
            result.problems.push_back({problem.where, problem.text});
        for (const ImportProblem& note : records.notes())
            result.notes.push_back({note.where, note.text});
    }
    result.contacts = log.contactTotal() - before;
    return result;
}

void importEdiHeader(std::string_view bytes, contest& log)
{
    EdiImport ignored;
    readHeader(bytes, log, ignored);
}

void importEdiRecords(std::string_view bytes, ImportRecords& records, std::size_t leastReadApart)
{
    takeClaimedMultipliers(bytes, records.target());
    if (bytes.size() < leastReadApart) {
        ContestFiller filler(records.target(), nullptr, &records);
        readEdi(bytes, filler);
        return;
    }
    ImportBatches batches;
    batches.readApart(records, [&] {
        ContestFiller filler(records.target(), nullptr, &records, &batches);
        readEdi(bytes, filler);
    });
}

void importEdiRecords(std::string_view bytes, ImportRecords& records)
{
    // Some 7,000 records: below this a thread costs more than it saves.
    constexpr std::size_t leastReadApart = 512 * 1024;
    importEdiRecords(bytes, records, leastReadApart);
}
