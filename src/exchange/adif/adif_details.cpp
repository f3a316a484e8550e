#include "exchange/adif/adif_details.h"

#include "base/text.h"
#include "exchange/adif/adif_import.h"
#include "exchange/adif/adif_reader.h"
#include "exchange/adif/adif_tables.h"
#include "exchange/band_table.h"
#include "log/contest.h"

namespace {

class StationFinder : public ADIFImportHandler {
public:
    explicit StationFinder(contest& target) : target_(target) {}

    void OnErrorFileOpen(std::string_view) override {}
    bool OnFileOpen(std::string_view) override { return true; }
    bool OnHeader(std::string_view) override { return true; }
    bool OnFieldDecode(std::string_view name, int, std::string_view, std::string_view content) override
    {
        const std::string_view value = trimBothView(content);
        if (value.empty())
            return true;
        // A detail found already keeps its value: the later ones are not even worked out.
        if (name == "STATION_CALLSIGN" && !found(target_.myCall))
            target_.myCall = upperText(value);
        else if (name == "MY_GRIDSQUARE" && !found(target_.myLocator.loc))
            target_.myLocator.loc = upperText(value);
        else if (name == "BAND" && !found(target_.band))
            target_.band = contestBandOfAdif(value);
        else if (name == "FREQ" && !found(target_.band))
            if (const Band* band = parseBand(value))
                target_.band = band->bandText;
        // Each detail keeps the first value found: once all are found the rest cannot change them.
        return !(found(target_.myCall) && found(target_.myLocator.loc) && found(target_.band));
    }
    bool OnEndOfRecord() override { return true; }
    bool OnFieldPastEnd(std::string_view, int) override { return true; }
    void OnEndOfFile(std::string_view) override {}

private:
    static bool found(std::string_view detail) { return !trimBothView(detail).empty(); }
    static std::string upperText(std::string_view value)
    {
        std::string text(value);
        return upperCase(text);
    }

    contest& target_;
};

} // namespace

void readAdifDetails(contest& target, std::string_view bytes)
{
    StationFinder finder(target);
    TADIFImport reader;
    reader.Execute(bytes, finder);
    target.setHome();
}

void readAdifWithDetails(std::string_view bytes, ImportRecords& records, contest& target)
{
    ADIFContestImport import(records);
    StationFinder finder(target);
    ADIFImportTee both(import, finder);
    TADIFImport reader;
    reader.Execute(bytes, both);
    target.setHome();
}
