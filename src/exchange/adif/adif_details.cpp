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

// The station's own details from the fields that give them: each keeps the first value found,
// or the one the target has already.
class StationFields {
public:
    explicit StationFields(contest& target)
        : target_(target), callFound_(found(target.myCall)), locatorFound_(found(target.myLocator.loc)),
          bandFound_(found(target.band))
    {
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
            target_.myCall = upperCase(value);
        else if (name == AdifName::myGridsquare)
            target_.myLocator.loc = upperCase(value);
        else if (name == AdifName::band)
            target_.band = contestBandOfAdif(value);
        else if (const Band* band = parseBand(value))
            target_.band = band->bandText;
        callFound_ = found(target_.myCall);
        locatorFound_ = found(target_.myLocator.loc);
        bandFound_ = found(target_.band);
        return !(callFound_ && locatorFound_ && bandFound_);
    }

private:
    static bool found(std::string_view detail) { return !trimBothView(detail).empty(); }

    contest& target_;
    bool callFound_, locatorFound_, bandFound_; // whether the target's detail is not blank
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
        : records_(records), details_(details), kept_(kept)
    {
    }

    bool OnHeader(std::string_view) override
    {
        if (kept_)
            kept_->header();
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
        return true;
    }
    bool OnEndOfRecord() override
    {
        if (kept_)
            kept_->endOfRecord();
        if (!pastEnd_ && !(callBlank_ && commentBlank_))
            records_.noteBand(extras_.bandText());
        callBlank_ = commentBlank_ = true;
        extras_.clear();
        pastEnd_ = false;
        return true;
    }
    bool OnFieldPastEnd(std::string_view Fieldname, int FieldLength) override
    {
        if (kept_ && !pastEnd_)
            kept_->pastEnd(Fieldname, FieldLength);
        pastEnd_ = true;
        return true;
    }

private:
    // Cut to the width the contact keeps, so that the survey's test for an empty record is the import's.
    static bool blankAsKept(std::string_view content, int width)
    {
        return trimBothView(trimmedWindow(content, width)).empty();
    }

    ImportRecords& records_;
    StationFields* details_; // null once every detail is found
    AdifKeptRecords* kept_;  // null when the reading is not kept
    bool callBlank_ = true, commentBlank_ = true;
    AdifRecordExtras extras_; // the band and frequency only
    bool pastEnd_ = false;
};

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
    StationFields details(target);
    auto kept = std::make_unique<AdifKeptRecords>(bytes);
    BandSurvey survey(records, &details, kept.get());
    TADIFImport reader;
    reader.Execute(bytes, survey);
    target.setHome();
    return kept;
}
