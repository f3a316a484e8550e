#include "exchange/adif/adif_details.h"

#include "base/text.h"
#include "exchange/adif/adif_import.h"
#include "exchange/adif/adif_kept_records.h"
#include "exchange/adif/adif_reader.h"
#include "exchange/adif/adif_tables.h"
#include "exchange/band_table.h"
#include "exchange/import_driver.h"
#include "log/contact_widths.h"
#include "log/contest.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace {

// A reading that wants only fields (and ends of records): every other event goes on reading.
class FieldReading : public ADIFImportHandler {
public:
    void OnErrorFileOpen(std::string_view) override {}
    bool OnFileOpen(std::string_view) override { return true; }
    bool OnHeader(std::string_view) override { return true; }
    bool OnEndOfRecord() override { return true; }
    bool OnFieldPastEnd(std::string_view, int) override { return true; }
    void OnEndOfFile(std::string_view) override {}
};

bool found(std::string_view detail)
{
    return !trimBothView(detail).empty();
}

// The details a part of a reading gave, apart from the target's, and which of them it set.
struct FoundDetails {
    std::string call, locator, band;
    bool callSet = false, locatorSet = false, bandSet = false;

    // Gives target what the part set of those it has not found yet, as a reading of its bytes
    // after those before would have.
    void giveTo(contest& target) const
    {
        if (callSet && !found(target.myCall))
            target.myCall = call;
        if (locatorSet && !found(target.myLocator.loc))
            target.myLocator.loc = locator;
        if (bandSet && !found(target.band))
            target.band = band;
    }
};

// The station's own details from the fields that give them: each keeps the first value found,
// or the one the target has already.
class StationFields {
public:
    explicit StationFields(contest& target) : StationFields(target.myCall, target.myLocator.loc, target.band, nullptr)
    {
    }
    // Into part, for the details still to be found in target.
    StationFields(FoundDetails& part, const contest& target) : StationFields(part.call, part.locator, part.band, &part)
    {
        callFound_ = found(target.myCall);
        locatorFound_ = found(target.myLocator.loc);
        bandFound_ = found(target.band);
    }

    // False once every detail is found, when no later field can change them.
    bool take(AdifName name, std::string_view content)
    {
        bool* const detailFound = name == AdifName::stationCallsign                  ? &callFound_
                                  : name == AdifName::myGridsquare                   ? &locatorFound_
                                  : name == AdifName::band || name == AdifName::freq ? &bandFound_
                                                                                     : nullptr;
        // Every other field leaves the details as they are, and so whether all are found; a
        // detail found already keeps its value, and the later ones are not even worked out.
        if (!detailFound || *detailFound)
            return true;
        const std::string_view value = trimBothView(content);
        if (value.empty())
            return true;
        if (name == AdifName::stationCallsign)
            call_ = upperCase(value);
        else if (name == AdifName::myGridsquare)
            locator_ = upperCase(value);
        else if (name == AdifName::band)
            band_ = contestBandOfAdif(value);
        else if (const Band* band = parseBand(value))
            band_ = band->bandText;
        else
            return true;
        if (part_) {
            part_->callSet = part_->callSet || name == AdifName::stationCallsign;
            part_->locatorSet = part_->locatorSet || name == AdifName::myGridsquare;
            part_->bandSet = part_->bandSet || name == AdifName::band || name == AdifName::freq;
        }
        *detailFound = found(name == AdifName::stationCallsign ? call_
                             : name == AdifName::myGridsquare  ? locator_
                                                               : band_);
        return !(callFound_ && locatorFound_ && bandFound_);
    }

private:
    StationFields(std::string& call, std::string& locator, std::string& band, FoundDetails* part)
        : call_(call), locator_(locator), band_(band), part_(part), callFound_(found(call)),
          locatorFound_(found(locator)), bandFound_(found(band))
    {
    }

    std::string &call_, &locator_, &band_;      // the details as found so far
    FoundDetails* part_;                        // notes which are set; null for the target's own
    bool callFound_, locatorFound_, bandFound_; // whether the detail is not blank
};

class StationFinder : public FieldReading {
public:
    explicit StationFinder(contest& target) : details_(target) {}

    bool OnFieldDecode(std::string_view name, int, std::string_view, std::string_view content) override
    {
        return details_.take(adifNameOf(name), content);
    }

private:
    StationFields details_;
};

// The bands of the records the import would take, noted without making contacts of them: a
// record is taken unless a field runs past the end of the file or it has neither call nor comment.
// With details, the station's details are taken from the same fields, each name looked up once;
// with kept, the reading is kept for the import.
class BandSurvey : public FieldReading {
public:
    explicit BandSurvey(ImportRecords& records, StationFields* details = nullptr, AdifKeptRecords* kept = nullptr)
        : records_(&records), details_(details), kept_(kept)
    {
    }
    // For a part of a reading: the bands as read, each once, in their order.
    BandSurvey(std::vector<std::string>& bandsAsRead, StationFields& details, AdifKeptRecords& kept)
        : bandsAsRead_(&bandsAsRead), details_(&details), kept_(&kept)
    {
    }

    bool OnHeader(std::string_view) override
    {
        if (kept_)
            kept_->header();
        lastEvent_ = Event::other;
        return true;
    }
    bool OnFieldDecode(std::string_view Fieldname, int, std::string_view, std::string_view content) override
    {
        // Only what decides whether the import takes the record, and its band.
        const AdifName name = adifNameOf(Fieldname);
        if (details_ && !details_->take(name, content))
            details_ = nullptr;
        if (kept_ && name != AdifName::other)
            kept_->field(name, content);
        if (name == AdifName::call)
            callBlank_ = blankAsKept(content, contact_width::wCall);
        else if (name == AdifName::comment)
            commentBlank_ = blankAsKept(content, contact_width::wComments);
        else if (name == AdifName::band || name == AdifName::freq)
            extras_.take(name, content);
        lastEvent_ = Event::other;
        return true;
    }
    bool OnEndOfRecord() override
    {
        if (kept_)
            kept_->endOfRecord();
        if (!pastEnd_ && !(callBlank_ && commentBlank_))
            noteBand(extras_.bandText());
        callBlank_ = commentBlank_ = true;
        extras_.clear();
        pastEnd_ = false;
        lastEvent_ = Event::endOfRecord;
        return true;
    }
    bool OnFieldPastEnd(std::string_view Fieldname, int FieldLength) override
    {
        if (kept_ && !pastEnd_)
            kept_->pastEnd(Fieldname, FieldLength);
        pastEnd_ = true;
        lastEvent_ = Event::pastEnd;
        anyPastEnd_ = true;
        return true;
    }

    // Whether the reading heard nothing after its last end of record, and no field ran past the
    // end: the bytes end with that record as a reading of more would have read it.
    bool endedWithRecord() const { return lastEvent_ == Event::endOfRecord && !anyPastEnd_; }

private:
    // Cut to the width the contact keeps, so that the survey's test for an empty record is the import's.
    static bool blankAsKept(std::string_view content, int width)
    {
        return trimBothView(trimmedWindow(content, width)).empty();
    }

    void noteBand(std::string_view band)
    {
        if (records_) {
            records_->noteBand(band);
            return;
        }
        // Records mostly name the band of the one before.
        if (bandsAsRead_->empty() || bandsAsRead_->back() != band)
            if (std::find(bandsAsRead_->begin(), bandsAsRead_->end(), band) == bandsAsRead_->end())
                bandsAsRead_->emplace_back(band);
    }

    enum class Event { none, endOfRecord, pastEnd, other };

    ImportRecords* records_ = nullptr;                // where the bands are noted; or null for
    std::vector<std::string>* bandsAsRead_ = nullptr; // these, of a part
    StationFields* details_;                          // null once every detail is found
    AdifKeptRecords* kept_;                           // null when the reading is not kept
    bool callBlank_ = true, commentBlank_ = true;
    AdifRecordExtras extras_; // the band and frequency only
    bool pastEnd_ = false;
    Event lastEvent_ = Event::none;
    bool anyPastEnd_ = false;
};

// A survey of large bytes is read in parts at once, each but the first on a thread of its own.
// Each part after the first is taken up just after a text "<EOR>", and the survey is kept only
// when each part before the last ended in exactly that end of record, with no field running past
// its end: the reading of the whole would have been where the next part starts, and heard what
// the parts heard. Otherwise the whole is read again in one pass.
constexpr std::size_t leastPart = 512 * 1024;
constexpr std::size_t mostParts = 4;

// The parts of bytes, each but the last ending in a text "<EOR>"; one when they are too few.
std::vector<std::string_view> partsOf(std::string_view bytes, std::size_t most, std::size_t least)
{
    const std::size_t count = std::min(most, bytes.size() / std::max<std::size_t>(least, 1));
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    for (std::size_t k = 1; k < count; ++k) {
        const std::size_t cut = nextEndOfRecordText(bytes, std::max(begin, k * (bytes.size() / count)));
        if (cut == std::string_view::npos)
            break;
        parts.push_back(bytes.substr(begin, cut - begin));
        begin = cut;
    }
    parts.push_back(bytes.substr(begin));
    return parts;
}

struct SurveyedPart {
    std::vector<std::string> bandsAsRead;
    FoundDetails details;
    std::unique_ptr<AdifKeptRecords> kept;
    bool whole = false; // read as the reading of all the bytes would have read it
};

// The survey of bytes in parts; null, with records and target untouched, when a part was not
// read as the reading of the whole would have read it.
std::unique_ptr<AdifKeptRecords> surveyParts(std::string_view bytes, const std::vector<std::string_view>& parts,
                                             ImportRecords& records, contest& target)
{
    std::vector<SurveyedPart> read(parts.size());
    auto survey = [&](std::size_t i) {
        SurveyedPart& part = read[i];
        part.kept =
            i == 0 ? std::make_unique<AdifKeptRecords>(bytes) : std::make_unique<AdifKeptRecords>(bytes, parts[i]);
        StationFields details(part.details, target);
        BandSurvey heard(part.bandsAsRead, details, *part.kept);
        TADIFImport reader;
        if (i == 0)
            reader.Execute(parts[i], heard);
        else
            reader.ExecuteRecords(parts[i], heard);
        part.whole = i + 1 == parts.size() || heard.endedWithRecord();
    };
    {
        std::vector<std::jthread> threads;
        for (std::size_t i = 1; i < parts.size(); ++i)
            threads.emplace_back(survey, i);
        survey(0);
    }
    if (!std::all_of(read.begin(), read.end(), [](const SurveyedPart& part) { return part.whole; }))
        return nullptr;
    for (std::size_t i = 0; i < read.size(); ++i) {
        for (const std::string& band : read[i].bandsAsRead)
            records.noteBand(band);
        read[i].details.giveTo(target);
        if (i > 0)
            read[0].kept->append(*read[i].kept);
    }
    return std::move(read[0].kept);
}

} // namespace

void readAdifDetails(contest& target, std::string_view bytes)
{
    StationFinder finder(target);
    TADIFImport reader;
    reader.Execute(bytes, finder);
    target.setHome();
}

void surveyAdif(std::string_view bytes, ImportRecords& records)
{
    BandSurvey survey(records);
    TADIFImport reader;
    reader.Execute(bytes, survey);
}

std::unique_ptr<SurveyedRecords> surveyAdifWithDetails(std::string_view bytes, ImportRecords& records, contest& target)
{
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return surveyAdifInParts(bytes, records, target, std::min(cores, mostParts), leastPart);
}

std::unique_ptr<SurveyedRecords> surveyAdifInParts(std::string_view bytes, ImportRecords& records, contest& target,
                                                   std::size_t most, std::size_t least)
{
    const std::vector<std::string_view> parts = partsOf(bytes, most, least);
    if (parts.size() > 1) {
        if (std::unique_ptr<AdifKeptRecords> kept = surveyParts(bytes, parts, records, target)) {
            target.setHome();
            return kept;
        }
    }
    StationFields details(target);
    auto kept = std::make_unique<AdifKeptRecords>(bytes);
    BandSurvey survey(records, &details, kept.get());
    TADIFImport reader;
    reader.Execute(bytes, survey);
    target.setHome();
    return kept;
}
