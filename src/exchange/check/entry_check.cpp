/*
 * Walks a contest once and gathers findings about its header and contacts, which EntryCheck then
 * counts and turns into report lines. The header comes first, then each stored contact that is not
 * a comment, its serial before the rest. Deleted contacts go through the serial check alone. The
 * serial, time and same-call checks compare a contact with what earlier ones left in the Checker's
 * fields, so their results depend on the order of the walk. Findings point to the contest's
 * contacts and do not copy them.
 */
#include "exchange/check/entry_check.h"
#include "exchange/check/contest_dates.h"
#include "exchange/check/country_places.h"
#include "exchange/check/template_details.h"

#include "base/date_check.h"
#include "base/text.h"
#include "exchange/band_table.h"
#include "exchange/edi/edi_entry.h"
#include "exchange/export_walk.h"
#include "exchange/report.h"
#include "exchange/table/qso_table.h"
#include "geo/distance.h"
#include "log/contest.h"
#include "mults/mult_entries.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

namespace {

// Farther than this from every district square of its country, a UK station is out of place.
constexpr double ukOutsideKm = 150;
// Farther than this from the position of its country, any other station is out of place.
constexpr double countryOutsideKm = 1000;

// A sent serial as a number, or -1 when it is not one.
long strictSerialNumber(std::string_view text)
{
    const std::string_view serial = trimBothView(text);
    // At most nine digits, so the value fits even a 32-bit long and from_chars cannot overflow.
    // "007" gives 7, while "7A", "-7" and a blank give -1.
    if (serial.empty() || serial.size() > 9 || !allDecimalDigits(serial))
        return -1;
    long number = 0;
    std::from_chars(serial.data(), serial.data() + serial.size(), number);
    return number;
}

std::string counted(int n, const char* word);

// "14:05 G4ABC 007": when, call and sent serial of a contact, as its findings name it.
void appendLabel(std::string& text, const contest_contact& c)
{
    const std::string_view call = trimBothView(c.callText);
    const std::string_view serial = trimBothView(c.serialSent);
    text += c.when.timeText(true);
    text += ' ';
    text += call.empty() ? "(no call)" : call;
    if (!serial.empty())
        text.append(" ").append(serial);
}

// A contact's label as a piece of a finding's text.
struct LabelOf {
    const contest_contact& contact;
};

void appendPiece(std::string& text, std::string_view piece)
{
    text += piece;
}

void appendPiece(std::string& text, LabelOf label)
{
    appendLabel(text, label.contact);
}

// Good for one run: run moves the findings out and the fields keep what the walk left in them, so
// each check needs a new Checker.
class Checker {
public:
    explicit Checker(contest& log) : log_(log), band_(parseBand(log.band)), places_(log.context)
    {
        serialsUsed_.reserve(std::size_t(std::max(log.contactTotal(), 0)));
        locators_.reserve(std::size_t(std::max(log.contactTotal(), 0)));
    }

    EntryCheck run()
    {
        checkHeader();
        forEachStoredContact(log_, [this](const log_contact& c) {
            if (c.isComment())
                return;
            // Comes before the deleted test so that a deleted contact's serial still counts: with
            // 006 deleted, 005, 006, 007 shows no gap.
            checkSerial(c);
            if (!(c.flags & cfDeleted))
                checkContact(c);
        });
        if (withoutSerial_ > 0)
            add(CheckSeverity::warning,
                counted(withoutSerial_, "contact") + (withoutSerial_ == 1 ? " has" : " have") + " no sent serial");
        return std::move(check_);
    }

private:
    void add(CheckSeverity severity, std::string text, const contest_contact* about = nullptr)
    {
        check_.findings.push_back({severity, std::move(text), about});
    }
    // The finding's text made in one string: the contact's label, ": ", then the pieces.
    template <class... Pieces>
    void contactFinding(const contest_contact& c, CheckSeverity severity, const Pieces&... pieces)
    {
        std::string text;
        text.reserve(80);
        appendLabel(text, c);
        text += ": ";
        (appendPiece(text, pieces), ...);
        add(severity, std::move(text), &c);
    }

    void checkHeader()
    {
        EdiEntry entry = ediHeader(log_);
        struct Needed {
            const char* key;
            const char* what;
            CheckSeverity severity;
        };
        for (const Needed& n :
             {Needed{"PCall", "call", CheckSeverity::error}, Needed{"PWWLo", "locator", CheckSeverity::error},
              Needed{"PSect", "section (Section)", CheckSeverity::error}, Needed{"PBand", "band", CheckSeverity::error},
              Needed{"RName", "name (Entrant)", CheckSeverity::warning},
              Needed{"RAdr1", "address (Address)", CheckSeverity::warning},
              Needed{"RHBBS", "e-mail (Email)", CheckSeverity::warning}})
            if (entry.value(n.key).empty())
                add(n.severity, std::string("header: ") + n.key + " " + n.what + " is empty");
        checkTemplateDetails(entry, check_.findings);
        std::string locator = entry.value("PWWLo");
        double lon, lat;
        // Anything but LOC_OK is an error here, LOC_PARTIAL included. checkContact reports a
        // partial locator too, but goes on to measure with it.
        if (!locator.empty() && locToLatLong(locator, lon, lat) != LOC_OK)
            add(CheckSeverity::error, "header: PWWLo locator \"" + locator + "\" is not a complete locator");
        if (!trimBoth(log_.band).empty() && !parseBand(log_.band))
            add(CheckSeverity::warning, "header: PBand " + notABandMessage(log_.band));
    }

    void checkSerial(const contest_contact& c)
    {
        long serial = strictSerialNumber(c.serialSent);
        if (serial < 0) {
            ++withoutSerial_; // one finding for them all, after the contacts
            return;
        }
        // emplace keeps the first contact with a serial, so a third use is also reported against
        // the first. Reuse is tested before order, so a repeated lower serial gives one finding
        // and not two.
        auto [used, fresh] = serialsUsed_.emplace(serial, &c);
        if (!fresh)
            contactFinding(c, CheckSeverity::error, "sent serial ", paddedSerial(serial), " already used by ",
                           LabelOf{*used->second});
        else if (serial < lastSerial_)
            contactFinding(c, CheckSeverity::warning, "sent serial ", paddedSerial(serial), " follows ",
                           paddedSerial(lastSerial_));
        else if (serial == lastSerial_ + 2)
            contactFinding(c, CheckSeverity::warning, "sent serial ", paddedSerial(lastSerial_ + 1), " missing");
        else if (serial > lastSerial_ + 2)
            contactFinding(c, CheckSeverity::warning, "sent serials ", paddedSerial(lastSerial_ + 1), " to ",
                           paddedSerial(serial - 1), " missing");
        // Holds the highest serial so far, not the latest. With 005, 008, 006, 009, the 008
        // reports 006 to 007 missing, the 006 is said to follow 008, and the 009 is in order.
        lastSerial_ = std::max(lastSerial_, serial);
    }

    void checkContact(const contest_contact& c)
    {
        checkTime(c);
        if (isDuplicate(c))
            contactFinding(c, CheckSeverity::warning, "duplicate");
        std::string loc = upperTrimmed(c.locValue.loc);
        GeoPoint where;
        // An empty locator passes as LOC_OK without being parsed. The point then stays unset,
        // which does no harm because the method returns before the checks that read it.
        const int code = loc.empty() ? LOC_OK : locToLatLong(loc, where.longitude, where.latitude);
        if (loc.empty())
            contactFinding(c, CheckSeverity::error, "no locator");
        else if (code != LOC_OK)
            contactFinding(c, CheckSeverity::error, "locator \"", loc, "\" is not a complete locator");
        // Unscored and duplicate contacts get no country or district finding. A missing district
        // is reported only when the contest counts districts, the country is a UK one and the
        // contact has no waiver.
        if (c.isScored() && !isDuplicate(c)) {
            if (!c.country)
                contactFinding(c, CheckSeverity::warning, "unknown country");
            else if (log_.districtMult && isUkCountry(*c.country) && !c.district && !(c.flags & cfDistrictWaived))
                contactFinding(c, CheckSeverity::warning, "unknown district \"", trimBothView(c.qth), "\"");
        }
        if (loc.empty())
            return;
        // Compares locators as text, so it runs even for one that cannot be placed; the checks
        // after the next test need coordinates.
        checkSameCall(c, loc);
        if (code != LOC_OK && code != LOC_PARTIAL)
            return;
        checkCountryPlace(c, where, loc);
        checkDistance(c, where);
    }

    void checkTime(const contest_contact& c)
    {
        // A faulty date or time ends the check here, so it never becomes the time that later
        // contacts are compared with.
        if (std::string fault = dateTimeFault(c.when.date, c.when.time); !fault.empty()) {
            contactFinding(c, CheckSeverity::error, fault);
            return;
        }
        std::string when = c.when.longDateText();
        if (std::string outside = outsideContestDates(when, log_.station.contestDates); !outside.empty())
            contactFinding(c, CheckSeverity::warning, outside);
        if (trimBothView(c.when.date).empty() || trimBothView(c.when.time).empty())
            return;
        // The long date followed by the time makes text order the same as time order, across
        // midnight too: 202505032359 sorts before 202505040001. This needs both parts, hence the
        // return above when either is blank.
        when.append(c.when.time);
        if (!lastTime_.empty() && when < lastTime_)
            contactFinding(c, CheckSeverity::warning, "time goes back from ", LabelOf{*lastTimed_});
        // Replaced even when the time went back, so one contact out of order is reported once:
        // 14:05, 15:05, 14:07, 14:09 gives a finding for 14:07 alone.
        lastTime_.swap(when);
        lastTimed_ = &c;
    }

    void checkSameCall(const contest_contact& c, const std::string& loc)
    {
        std::string call = upperTrimmed(c.callText);
        if (call.empty())
            return;
        // The first locator logged for a call stays the reference, since emplace does not replace
        // it. Each later contact is compared with that one, not with the one just before it.
        auto [first, fresh] = locators_.emplace(std::move(call), std::make_pair(loc, &c));
        const std::string& firstLoc = first->second.first;
        // At most six characters are compared: IO91WM and IO91WM12 agree, but IO91 differs from
        // IO91WM, since substr gives a shorter text whole.
        if (!fresh && std::string_view(firstLoc).substr(0, 6) != std::string_view(loc).substr(0, 6))
            contactFinding(c, CheckSeverity::warning, "locator ", loc, " differs from ", firstLoc, " at ",
                           LabelOf{*first->second.second}, " (busted call or locator?)");
    }

    void checkCountryPlace(const contest_contact& c, GeoPoint where, const std::string& loc)
    {
        if (!c.country)
            return;
        const double limit = isUkCountry(*c.country) ? ukOutsideKm : countryOutsideKm;
        const double nearest = places_.distanceBeyond(*c.country, where, limit);
        // distanceBeyond gives -1 when a place lies within the limit or the country has no place,
        // so neither case gets past this test.
        if (nearest > limit)
            contactFinding(c, CheckSeverity::warning, "locator ", loc, " is far outside ", c.country->prefix, " (",
                           std::to_string(int(nearest)), " km)");
    }

    void checkDistance(const contest_contact& c, GeoPoint where)
    {
        const Band* band = band_;
        if (!band || band->plausibleKm == 0 || !log_.homeValid)
            return;
        double km = 0;
        int bearing = 0;
        distanceBearing(log_, log_.allowMicrowaveLocs, log_.context.sameSquareScore, where.longitude, where.latitude,
                        km, bearing);
        if (km > band->plausibleKm)
            contactFinding(c, CheckSeverity::warning, std::to_string(int(km)), " km is implausible on ",
                           band->iaruName);
    }

    contest& log_;
    const Band* band_; // the contest's band, the same for every contact
    CountryPlaces places_;
    EntryCheck check_;
    // The contacts are labelled only for a finding: most never need it.
    std::unordered_map<long, const contest_contact*> serialsUsed_;
    long lastSerial_ = 0;
    int withoutSerial_ = 0;
    std::string lastTime_;
    // The contact that lastTime_ came from. The two are set together, so this is not null whenever
    // lastTime_ has text, which checkTime tests before using it.
    const contest_contact* lastTimed_ = nullptr;
    // call: its first locator and contact
    std::unordered_map<std::string, std::pair<std::string, const contest_contact*>> locators_;
};

std::string counted(int n, const char* word)
{
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

} // namespace

int EntryCheck::count(CheckSeverity severity) const
{
    return int(std::count_if(findings.begin(), findings.end(),
                             [severity](const CheckFinding& f) { return f.severity == severity; }));
}

std::string EntryCheck::countsLine() const
{
    return counted(count(CheckSeverity::error), "error") + ", " + counted(count(CheckSeverity::warning), "warning");
}

// The pointers lead into findings, so they hold only while this EntryCheck lives and its findings
// stay unchanged. One pass for each severity keeps the order found within it.
std::vector<const CheckFinding*> EntryCheck::inReportOrder() const
{
    std::vector<const CheckFinding*> ordered;
    ordered.reserve(findings.size());
    for (CheckSeverity severity : {CheckSeverity::error, CheckSeverity::warning})
        for (const CheckFinding& f : findings)
            if (f.severity == severity)
                ordered.push_back(&f);
    return ordered;
}

std::string findingLine(const CheckFinding& finding)
{
    return (finding.severity == CheckSeverity::error ? "error: " : "warning: ") + finding.text;
}

std::vector<std::string> EntryCheck::lines() const
{
    std::vector<std::string> report;
    report.reserve(findings.size() + 1); // regrowths of thousands of lines would copy them all
    for (const CheckFinding* f : inReportOrder())
        report.push_back(findingLine(*f));
    // Added even when nothing was found, so the report is never empty: it then reads "0 errors, 0
    // warnings".
    report.push_back(countsLine());
    return report;
}

EntryCheck checkEntry(contest& log)
{
    return Checker(log).run();
}
