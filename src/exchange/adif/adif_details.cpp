#include "exchange/adif/adif_details.h"

#include "base/text.h"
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
        std::string value = trimBoth(content);
        if (value.empty())
            return true;
        if (name == "STATION_CALLSIGN")
            fill(target_.myCall, upperCase(value));
        else if (name == "MY_GRIDSQUARE")
            fill(target_.myLocator.loc, upperCase(value));
        else if (name == "BAND")
            fill(target_.band, contestBandOfAdif(value));
        else if (name == "FREQ")
            if (const Band* band = parseBand(value))
                fill(target_.band, band->bandText);
        return true;
    }
    bool OnEndOfRecord() override { return true; }
    bool OnFieldPastEnd(std::string_view, int) override { return true; }
    void OnEndOfFile(std::string_view) override {}

private:
    static void fill(std::string& into, const std::string& value)
    {
        if (trimBoth(into).empty())
            into = value;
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
