#pragma once
// What the survey of ADIF bytes keeps of their records for the import that follows it: each
// field the import gives a meaning to, as its name and where its content lies in the bytes, and
// each end of record. The import then takes the records without tokenising the bytes again.
// A field kept costs three bytes mostly (its name, then the distance from the content before and
// its size, seven bits a byte) and an end of record one; the bytes themselves stay with the source.

#include "exchange/adif/adif_import.h"
#include "exchange/import_driver.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AdifKeptRecords : public SurveyedRecords {
public:
    // For the reading of bytes given whole, whose fields' contents are views into them, each
    // after the one before.
    explicit AdifKeptRecords(std::string_view bytes);
    // For the reading of part of bytes taken up again at part's start, just after an end of
    // record (TADIFImport::ExecuteRecords), to be appended to the keeping of what came before.
    AdifKeptRecords(std::string_view bytes, std::string_view part);

    // The events of the reading, as the import hears them, in their order.
    void header() { headerRead_ = true; }
    // Inline: the survey keeps every field of every record.
    void field(AdifName name, std::string_view content)
    {
        const std::size_t at = content.empty() ? contentEnd_ : static_cast<std::size_t>(content.data() - base_);
        unsigned char* out = room(1 + 2 * longestNumber);
        *out++ = static_cast<unsigned char>(name);
        out = putNumber(out, at - contentEnd_);
        out = putNumber(out, content.size());
        used_ = static_cast<std::size_t>(out - events_.get());
        contentEnd_ = at + content.size();
    }
    void endOfRecord()
    {
        *room(1) = endOfRecordEvent;
        ++used_;
        ++records_;
    }
    // A field of the record being read whose length runs past the end; only the record's first
    // one is heard, as only that one is named.
    void pastEnd(std::string_view name, int length);

    // Takes the events of next, the keeping of the reading taken up where this one ended, as if
    // this one had heard them.
    void append(const AdifKeptRecords& next);

    // Whether this is the reading of bytes: the very bytes read, since what is kept are places in them.
    bool keptOf(std::string_view bytes) const { return bytes.data() == base_ && bytes.size() == size_; }
    // The events of the reading kept, as the import would hear them reading bytes again.
    void replay(std::string_view bytes, ADIFContestImport& import) const;
    // The ends of records kept.
    std::size_t records() const { return records_; }

private:
    // No field kept is named other.
    static constexpr auto endOfRecordEvent = static_cast<unsigned char>(AdifName::other);

    // The bytes a number takes at the most, seven bits each.
    static constexpr std::size_t longestNumber = (sizeof(std::size_t) * 8 + 6) / 7;

    static unsigned char* putNumber(unsigned char* out, std::size_t value)
    {
        for (; value >= 0x80; value >>= 7)
            *out++ = static_cast<unsigned char>(value | 0x80);
        *out++ = static_cast<unsigned char>(value);
        return out;
    }
    // Where count more events' bytes go: one test for a field's three parts, where a vector would
    // take three.
    unsigned char* room(std::size_t count)
    {
        if (capacity_ - used_ < count)
            grow(count);
        return events_.get() + used_;
    }
    void grow(std::size_t count);

    struct PastEnd {
        std::size_t record; // how many records ended before it
        std::string name;
        int length;
    };

    const char* base_;           // of the bytes read
    std::size_t size_;           // of the bytes
    std::size_t from_ = 0;       // where the reading began
    std::size_t contentEnd_ = 0; // where the last content kept ends; from_ before the first
    std::size_t records_ = 0;    // ended so far
    bool headerRead_ = false;
    std::unique_ptr<unsigned char[]> events_; // each field's name, distance and size; each end of record
    std::size_t used_ = 0, capacity_ = 0;
    std::vector<PastEnd> pastEnds_;
};

// Hands the records of the ADIF bytes to records as readAdifInto does, from what their survey
// kept (an AdifKeptRecords); the bytes are read again only for a trace, which shows every field
// as read.
void readSurveyedAdif(std::string_view bytes, const SurveyedRecords& surveyed, ImportRecords& records);
// The same, the records of a reading of leastStoredApart records or more read into contacts on a
// thread of their own while records stores them.
void readSurveyedAdif(std::string_view bytes, const SurveyedRecords& surveyed, ImportRecords& records,
                      std::size_t leastStoredApart);
