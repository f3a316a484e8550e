#include "exchange/adif/adif_kept_records.h"

#include "config/trace_log.h"

#include <limits>

AdifKeptRecords::AdifKeptRecords(std::string_view bytes)
    : base_(bytes.data()), size_(bytes.size()), complete_(bytes.size() <= std::numeric_limits<std::uint32_t>::max())
{
    // Room for the fields of a contest log's usual records (one kept every 20 bytes or so) at
    // once: pages never filled cost nothing, and the fields are never copied to more room.
    if (complete_) {
        fields_.reserve(bytes.size() / 16);
        recordEnds_.reserve(bytes.size() / 128);
    }
}

bool AdifKeptRecords::dropAll()
{
    complete_ = false;
    fields_ = {};
    recordEnds_ = {};
    pastEnds_ = {};
    return false;
}

void AdifKeptRecords::pastEnd(std::string_view name, int length)
{
    pastEnds_.push_back({recordEnds_.size(), std::string(name), length});
}

void AdifKeptRecords::replay(std::string_view bytes, ADIFContestImport& import) const
{
    import.OnFileOpen({});
    if (headerRead_) {
        import.OnHeader({});
        std::size_t next = 0;
        auto pastEnd = pastEnds_.begin();
        // The last run of fields is a record the file ends before its end of record.
        for (std::size_t record = 0; record <= recordEnds_.size(); ++record) {
            const std::size_t end = record < recordEnds_.size() ? recordEnds_[record] : fields_.size();
            for (; next < end; ++next) {
                const Field& field = fields_[next];
                import.takeField(field.name(), {bytes.data() + field.at, field.size()});
            }
            // Where it lay among the fields is no matter: it only decides whether the record is taken.
            if (pastEnd != pastEnds_.end() && pastEnd->record == record) {
                import.OnFieldPastEnd(pastEnd->name, pastEnd->length);
                ++pastEnd;
            }
            if (record < recordEnds_.size())
                import.OnEndOfRecord();
        }
    }
    import.OnEndOfFile({});
}

void readSurveyedAdif(std::string_view bytes, const SurveyedRecords& surveyed, ImportRecords& records)
{
    const auto* kept = dynamic_cast<const AdifKeptRecords*>(&surveyed);
    if (!kept || !kept->complete(bytes) || traceLog().stream()) {
        readAdifInto(bytes, records);
        return;
    }
    ADIFContestImport import(records);
    kept->replay(bytes, import);
}
