#include "exchange/adif/adif_kept_records.h"

#include "config/trace_log.h"
#include "exchange/import_batches.h"

#include <algorithm>
#include <cstring>

namespace {

// A number written by putNumber, read from at on; at moves past it.
std::size_t takeNumber(const unsigned char*& at)
{
    // Mostly a byte: a tag's length, a content's size.
    if (*at < 0x80)
        return *at++;
    std::size_t value = 0;
    for (unsigned shift = 0;; shift += 7) {
        const unsigned char byte = *at++;
        value |= std::size_t{byte & 0x7Fu} << shift;
        if (byte < 0x80)
            return value;
    }
}

} // namespace

AdifKeptRecords::AdifKeptRecords(std::string_view bytes) : base_(bytes.data()), size_(bytes.size())
{
    // Room for the fields of a contest log's usual records (about a byte kept for every five
    // read) at once: pages never filled cost nothing, and what is kept is never copied to more room.
    grow(bytes.size() / 4);
}

AdifKeptRecords::AdifKeptRecords(std::string_view bytes, std::string_view part)
    : base_(bytes.data()), size_(bytes.size()), from_(static_cast<std::size_t>(part.data() - bytes.data())),
      contentEnd_(from_)
{
    grow(part.size() / 4);
}

void AdifKeptRecords::append(const AdifKeptRecords& next)
{
    const unsigned char* at = next.events_.get();
    const unsigned char* const end = at + next.used_;
    unsigned char* out = room(next.used_ + longestNumber);
    // The ends of records before its first field, as they are.
    while (at != end && *at == endOfRecordEvent)
        *out++ = *at++;
    if (at != end) {
        // The first field was placed from where next began; here it follows the last content kept.
        *out++ = *at++;
        out = putNumber(out, takeNumber(at) + (next.from_ - contentEnd_));
        out = std::copy(at, end, out);
        contentEnd_ = next.contentEnd_;
    }
    used_ = static_cast<std::size_t>(out - events_.get());
    for (const PastEnd& pastEnd : next.pastEnds_)
        pastEnds_.push_back({records_ + pastEnd.record, pastEnd.name, pastEnd.length});
    records_ += next.records_;
}

void AdifKeptRecords::grow(std::size_t count)
{
    const std::size_t capacity = std::max(2 * capacity_, used_ + count);
    // Left unset: every byte is written before it is read.
    auto events = std::make_unique_for_overwrite<unsigned char[]>(capacity);
    if (used_ > 0)
        std::memcpy(events.get(), events_.get(), used_);
    events_ = std::move(events);
    capacity_ = capacity;
}

void AdifKeptRecords::pastEnd(std::string_view name, int length)
{
    pastEnds_.push_back({records_, std::string(name), length});
}

void AdifKeptRecords::replay(std::string_view bytes, ADIFContestImport& import) const
{
    import.OnFileOpen({});
    if (headerRead_) {
        import.OnHeader({});
        std::size_t record = 0, contentEnd = 0;
        auto pastEnd = pastEnds_.begin();
        // Where it lay among the record's fields is no matter: it only decides whether the record is taken.
        auto pastEndOfRecord = [&] {
            if (pastEnd != pastEnds_.end() && pastEnd->record == record) {
                import.OnFieldPastEnd(pastEnd->name, pastEnd->length);
                ++pastEnd;
            }
        };
        const unsigned char* at = events_.get();
        const unsigned char* const end = at + used_;
        while (at != end) {
            const unsigned char event = *at++;
            if (event == endOfRecordEvent) {
                pastEndOfRecord();
                import.OnEndOfRecord();
                ++record;
                continue;
            }
            const std::size_t start = contentEnd + takeNumber(at);
            const std::size_t size = takeNumber(at);
            import.takeField(static_cast<AdifName>(event), {bytes.data() + start, size});
            contentEnd = start + size;
        }
        // Of the record the file ends in before its end of record.
        pastEndOfRecord();
    }
    import.OnEndOfFile({});
}

void readSurveyedAdif(std::string_view bytes, const SurveyedRecords& surveyed, ImportRecords& records,
                      std::size_t leastStoredApart)
{
    const auto* kept = dynamic_cast<const AdifKeptRecords*>(&surveyed);
    if (!kept || !kept->keptOf(bytes) || traceLog().stream()) {
        readAdifInto(bytes, records);
        return;
    }
    if (kept->records() < leastStoredApart) {
        ADIFContestImport import(records);
        kept->replay(bytes, import);
        return;
    }
    ImportBatches batches;
    batches.readApart(records, [&] {
        ADIFContestImport import(records);
        import.storeThrough(batches);
        kept->replay(bytes, import);
    });
}

void readSurveyedAdif(std::string_view bytes, const SurveyedRecords& surveyed, ImportRecords& records)
{
    // Below this a thread costs more than it saves.
    constexpr std::size_t leastStoredApart = 8192;
    readSurveyedAdif(bytes, surveyed, records, leastStoredApart);
}
