#pragma once
// The one import loop for every source kind: the driver opens the source, hands its bytes to
// the format's reader, stores each record the reader fills, counts what was stored, and reports
// the records that could not be taken in one message. A reader only maps fields.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class contest;
class log_contact;
class SourceBytes;
struct ImportFormat;

// What a survey of a source keeps for the imports that follow it, so that they take its records
// without reading the bytes again: each format keeps its own kind, valid with the bytes surveyed.
class SurveyedRecords {
public:
    virtual ~SurveyedRecords() = default;
};

struct ImportProblem {
    int where; // the record's number (ADIF) or line (RSGB, EDI), from 1
    std::string text;
};

// What an ImportRecords does with the records handed to it.
enum class ImportPass {
    store,  // stores them in the target, as bulk saves
    survey, // only notes their bands; the target is left alone
};

// What a reader knows of a record beyond the contact it fills: the source's text for its band
// ("2m", "144.300", "144"; empty when it names none) and its date before the century was
// dropped, when the source has one.
struct RecordAsRead {
    std::string_view band;
    std::string_view dateAsRead;
};

// Where a reader hands each record it read: stored at once (ImportRecords), or gathered for
// another thread to store in their order (ImportBatches).
class RecordSink {
public:
    // A record to take, first kept from counting as a duplicate (ImportRecords::keepNotDuplicate)
    // when checkDuplicate is set.
    virtual void take(log_contact& contact, int where, const RecordAsRead& read, bool checkDuplicate) = 0;
    // A record that is not taken, and why.
    virtual void leaveOut(int where, std::string_view why) = 0;

protected:
    ~RecordSink() = default;
};

// What a reader hands its records and problems to, while the driver holds the contest's saves
// as bulk saves.
class ImportRecords : public RecordSink {
public:
    explicit ImportRecords(contest& target, ImportPass pass = ImportPass::store);
    ~ImportRecords();
    ImportRecords(const ImportRecords&) = delete;
    ImportRecords& operator=(const ImportRecords&) = delete;

    contest& target() const { return target_; }
    // Makes contact a blank contact of the target for a reader to fill, reusing the one it
    // holds: one contact serves every record.
    void renew(std::unique_ptr<log_contact>& contact) const;
    // Stores a copy of a filled contact as the next one (where names it if it cannot be saved).
    // A date or time that cannot be real is noted, the contact kept as read. A record of another
    // band than the one taken is passed over. Once the file is full the records are only counted.
    void take(const log_contact& contact, int where, const RecordAsRead& read = {});
    void take(log_contact& contact, int where, const RecordAsRead& read, bool checkDuplicate) override;
    // Notes the band a record taken names, as take does, for a survey that makes no contact;
    // returns it as a contest names it (empty when it names none).
    const std::string& noteBand(std::string_view bandAsRead);
    // Takes only the records of one band (a contest's band text); a record that names no band
    // is then left out.
    void takeOnlyBand(std::string band) { onlyBand_ = std::move(band); }
    // The bands the records taken so far named, as contest band texts, in the source's order.
    const std::vector<std::string>& bands() const { return bands_; }
    // The source counts contact (not stored yet) as no duplicate, though an earlier contact has
    // the same base call: it was a backpacker's, and is marked so that scoring agrees.
    void keepNotDuplicate(log_contact& contact) const;
    void leaveOut(int where, std::string_view why) override;
    // A record taken with a change the user should know of (a field cut, a value moved).
    void note(int where, std::string text);
    const std::vector<ImportProblem>& problems() const { return problems_; }
    // The contacts kept with a date or time that cannot be real.
    const std::vector<ImportProblem>& doubtful() const { return doubtful_; }
    const std::vector<ImportProblem>& notes() const { return notes_; }
    // The records the full file had no room for.
    int leftOutWhenFull() const { return leftOutWhenFull_; }

private:
    contest& target_;
    ImportPass pass_;
    std::string onlyBand_;
    std::vector<std::string> bands_;
    bool bandNamed_ = false; // bandAsRead_ and named_ hold the last record's band
    std::string bandAsRead_; // as the source wrote it
    std::string named_;      // as a contest names it
    std::vector<ImportProblem> problems_;
    std::vector<ImportProblem> doubtful_;
    std::vector<ImportProblem> notes_;
    int leftOutWhenFull_ = 0;
    // A blank contact of the target, copied into each one renewed; made again when the target's
    // values it took its defaults from (operators, mode, the highest serial sent) changed.
    struct Blank {
        std::unique_ptr<log_contact> contact;
        std::string operator1, operator2, mode;
        int maxSerialSent = 0;
    };
    mutable Blank blank_;
};

enum class ImportOutcome {
    imported,  // every record taken
    partly,    // some records left out, named in one message
    noRecords, // the source holds no records; nothing stored
};

// "Records not imported: line 115: ERROR record left out; line 120: ..." for the first
// problems, then how many more; unit names what where counts ("line", "record").
std::string leftOutText(const std::vector<ImportProblem>& problems, std::string_view unit);
// The same for contacts kept with a doubtful date or time: "Contacts imported with a date or
// time that cannot be real: record 3: date 20240230 is not a date; ...".
std::string doubtfulText(const std::vector<ImportProblem>& problems, std::string_view unit);
// A list of problems under another heading: "Records changed: line 12: call ... cut to 15 characters".
std::string problemsText(std::string_view heading, const std::vector<ImportProblem>& problems, std::string_view unit);

// The whole of the source at path, opened as every input is (only a regular file, nothing
// waited on); false after a message with the platform's reason when it cannot be read.
bool readImportSource(const std::string& path, std::string& bytes);
// The same into memory held for parsing (base/source_bytes.h), as an import reads its source.
bool readImportSource(const std::string& path, SourceBytes& bytes);

// The bands the records of the source name, in its order, as contest band texts; read without
// storing anything or saying a word.
std::vector<std::string> sourceBands(const ImportFormat& format, std::string_view bytes);
// The same, with the details the source carries set in target from the same pass: for a format
// with surveyWithDetails. kept (when given) takes what the survey kept of the records, or null.
std::vector<std::string> sourceBandsWithDetails(const ImportFormat& format, std::string_view bytes, contest& target,
                                                std::unique_ptr<SurveyedRecords>* kept = nullptr);

// Hands the bytes of the source at path through format to target (a contest just created,
// its details set), only the records of band when it is not empty. Each is one message: the
// records changed on the way, the contacts kept with a doubtful date or time, the records a
// full file had no room for, the records left out; a source without records is "PATH: no
// records found". surveyed, when given, is what a survey of the same bytes kept of their records.
ImportOutcome importRecords(const ImportFormat& format, std::string_view bytes, const std::string& path,
                            contest& target, const std::string& band = {}, const SurveyedRecords* surveyed = nullptr);
