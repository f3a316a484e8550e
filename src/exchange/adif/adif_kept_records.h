#pragma once
// What the survey of ADIF bytes keeps of their records for the import that follows it: each
// field the import gives a meaning to, as its name and where its content lies in the bytes, and
// where each record ends. The import then takes the records without tokenising the bytes again.
// A field costs eight bytes and a record four more; the bytes themselves stay with the source.

#include "exchange/adif/adif_import.h"
#include "exchange/import_driver.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class AdifKeptRecords : public SurveyedRecords {
public:
    // For the reading of bytes, whose contents the fields are views of.
    explicit AdifKeptRecords(std::string_view bytes);

    // The events of the reading, as the import hears them, in their order, while complete. field
    // returns false (and keeps nothing more) when the field cannot be kept: the import then
    // reads the bytes.
    void header() { headerRead_ = true; }
    // Inline: the survey keeps every field of every record.
    bool field(AdifName name, std::string_view content)
    {
        if (content.size() > largestFieldKept)
            return dropAll();
        const auto at = content.empty() ? 0u : static_cast<std::uint32_t>(content.data() - base_);
        fields_.push_back({at, static_cast<std::uint32_t>(content.size()) |
                                   static_cast<std::uint32_t>(static_cast<unsigned>(name) << 24)});
        return true;
    }
    void endOfRecord() { recordEnds_.push_back(static_cast<std::uint32_t>(fields_.size())); }
    // A field of the record being read whose length runs past the end; only the record's first
    // one is heard, as only that one is named.
    void pastEnd(std::string_view name, int length);

    // Whether the reading of bytes was kept whole, so that replay gives what reading them would.
    bool complete(std::string_view bytes) const { return complete_ && bytes.size() == size_; }
    // The events of the reading kept, as the import would hear them reading bytes again.
    void replay(std::string_view bytes, ADIFContestImport& import) const;

private:
    static constexpr std::size_t largestFieldKept = (std::size_t{1} << 24) - 1;

    // Keeps nothing more, as a reading that cannot be kept whole: false.
    bool dropAll();

    struct Field {
        std::uint32_t at;          // the content's offset in the bytes
        std::uint32_t sizeAndName; // the content's size below, its AdifName (never other) in the top byte

        std::size_t size() const { return sizeAndName & 0xFFFFFFu; }
        AdifName name() const { return static_cast<AdifName>(sizeAndName >> 24); }
    };
    static_assert(sizeof(Field) == 8);
    struct PastEnd {
        std::size_t record; // how many records ended before it
        std::string name;
        int length;
    };

    const char* base_;
    std::size_t size_;
    bool complete_;
    bool headerRead_ = false;
    std::vector<Field> fields_;
    std::vector<std::uint32_t> recordEnds_; // the fields kept up to each end of record
    std::vector<PastEnd> pastEnds_;
};

// Hands the records of the ADIF bytes to records as readAdifInto does, from what their survey
// kept (an AdifKeptRecords); the bytes are read again only when it kept too little, or for a
// trace, which shows every field as read.
void readSurveyedAdif(std::string_view bytes, const SurveyedRecords& surveyed, ImportRecords& records);
