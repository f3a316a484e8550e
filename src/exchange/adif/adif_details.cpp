#include "exchange/adif/adif_details.h"

#include "base/text.h"
#include "exchange/adif/adif_import.h"
#include "exchange/adif/adif_reader.h"
#include "exchange/adif/adif_tables.h"
#include "exchange/band_table.h"
#include "exchange/import_driver.h"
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

class StationFinder : public FieldReading {
public:
    explicit StationFinder(contest& target) : target_(target) {}

    bool OnFieldDecode(std::string_view name, int, std::string_view, std::string_view content) override
    {
        const std::string_view value = trimBothView(content);
        if (value.empty())
            return true;
        // A detail found already keeps its value: the later ones are not even worked out.
        if (name == "STATION_CALLSIGN" && !found(target_.myCall))
            target_.myCall = upperCase(value);
        else if (name == "MY_GRIDSQUARE" && !found(target_.myLocator.loc))
            target_.myLocator.loc = upperCase(value);
        else if (name == "BAND" && !found(target_.band))
            target_.band = contestBandOfAdif(value);
        else if (name == "FREQ" && !found(target_.band))
            if (const Band* band = parseBand(value))
                target_.band = band->bandText;
        // Each detail keeps the first value found: once all are found the rest cannot change them.
        return !(found(target_.myCall) && found(target_.myLocator.loc) && found(target_.band));
    }

private:
    static bool found(std::string_view detail) { return !trimBothView(detail).empty(); }

    contest& target_;
};

// The bands of the records the import would take, noted without making contacts of them: a
// record is taken unless a field runs past the end of the file or it has neither call nor comment.
class BandSurvey : public FieldReading {
public:
    explicit BandSurvey(ImportRecords& records) : records_(records) {}

    bool OnFieldDecode(std::string_view Fieldname, int, std::string_view, std::string_view content) override
    {
        const AdifName name = adifNameOf(Fieldname);
        // Held as the contact holds them, so that the survey's test for an empty record is the import's.
        if (name == AdifName::call)
            call_ = trimmedWindow(content, 15);
        else if (name == AdifName::comment)
            assignTrimmed(comments_, content, 27);
        else
            extras_.take(name, content);
        return true;
    }
    bool OnEndOfRecord() override
    {
        if (!pastEnd_ && !adifRecordEmpty(call_, comments_))
            records_.noteBand(extras_.bandText());
        call_ = comments_ = "";
        extras_.clear();
        pastEnd_ = false;
        return true;
    }
    bool OnFieldPastEnd(std::string_view, int) override
    {
        pastEnd_ = true;
        return true;
    }

private:
    ImportRecords& records_;
    decltype(log_contact::callText) call_;
    decltype(log_contact::comments) comments_;
    AdifRecordExtras extras_;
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

void surveyAdifWithDetails(std::string_view bytes, ImportRecords& records, contest& target)
{
    BandSurvey survey(records);
    StationFinder finder(target);
    ADIFImportTee both(survey, finder);
    TADIFImport reader;
    reader.Execute(bytes, both);
    target.setHome();
}
