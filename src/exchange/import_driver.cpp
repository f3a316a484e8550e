/*
 * Runs an import from source bytes to stored contacts and reports how it went. A format's reader
 * hands its records to an ImportRecords, which filters them by band, stores them and gathers the
 * problems, doubtful dates and notes that importRecords turns into messages and an outcome. The
 * same class serves the surveys, where bands are collected and no contact is stored. When storing,
 * its lifetime brackets the bulk saves, so it has to end before the import is finished.
 */
#include "exchange/import_driver.h"

#include "base/callsign.h"
#include "base/date_check.h"
#include "base/input_file.h"
#include "base/messages.h"
#include "base/source_bytes.h"
#include "exchange/band_names.h"
#include "exchange/import_formats.h"
#include "log/contest.h"

#include <algorithm>

namespace {

// A message has room for this many; the rest are counted.
constexpr std::size_t listedProblems = 20;

} // namespace

ImportRecords::ImportRecords(contest& target, ImportPass pass) : target_(target), pass_(pass)
{
    // No system call per block while the records are stored; flushed to disk at the end.
    if (pass_ == ImportPass::store) {
        target_.beginBulkSaves();
        // The records are not counted before they are read: room for as many as the file holds
        // costs only the pages the contacts use.
        target_.reserveAppends(maxContactBlock);
    }
}

ImportRecords::~ImportRecords()
{
    // The saves left the header to the end: it announces every contact stored.
    if (pass_ == ImportPass::store) {
        target_.writeHeader();
        target_.endBulkSaves();
    }
}

void ImportRecords::renew(std::unique_ptr<log_contact>& contact) const
{
    // A copy of one blank costs a fraction of making each contact afresh.
    if (!blank_.contact || blank_.operator1 != target_.operator1 || blank_.operator2 != target_.operator2 ||
        blank_.mode != target_.mode || blank_.maxSerialSent != target_.maxSerialSent)
        blank_ = {std::make_unique<log_contact>(target_), target_.operator1, target_.operator2, target_.mode,
                  target_.maxSerialSent};
    // Overwriting the whole contact also clears whatever the last record left in it.
    if (contact)
        *contact = *blank_.contact;
    else
        contact = std::make_unique<log_contact>(*blank_.contact);
}

// The returned reference is to named_, so its text changes when a later record names another band.
const std::string& ImportRecords::noteBand(std::string_view bandAsRead)
{
    // Records mostly name the band of the one before: a name is worked out again only when the text changes.
    if (!bandNamed_ || bandAsRead != bandAsRead_) {
        bandAsRead_ = bandAsRead;
        named_ = contestBandOfText(bandAsRead);
        // Without this flag a first record with an empty band text would equal the still empty
        // bandAsRead_ and never be looked up.
        bandNamed_ = true;
        // Compared by contest name, so two spellings of one band make one entry, placed where the
        // band first appeared.
        if (!named_.empty() && std::find(bands_.begin(), bands_.end(), named_) == bands_.end())
            bands_.push_back(named_);
    }
    return named_;
}

void ImportRecords::take(const log_contact& contact, int where, const RecordAsRead& read)
{
    // Comes before every filter, so bands() also lists the bands of records that are then passed
    // over.
    const std::string& named = noteBand(read.band);
    const bool otherBand = !onlyBand_.empty() && named != onlyBand_;
    // While one band is taken, a record naming another band is dropped silently, but one naming
    // none is reported, since it might have belonged.
    if (otherBand && named.empty())
        leaveOut(where, "no band");
    if (pass_ == ImportPass::survey || otherBand)
        return;
    // Tested ahead of the append so that lack of room is counted in one number instead of filling
    // the problem list with "contact not saved".
    if (target_.isFull()) {
        ++leftOutWhenFull_;
        return;
    }
    const std::string_view date = read.dateAsRead.empty() ? std::string_view(contact.when.date) : read.dateAsRead;
    // Noted further down only once the contact is stored, so a record that fails to save appears
    // among the problems alone.
    std::string fault = dateTimeFault(date, contact.when.time);
    if (!target_.appendContact(contact))
        problems_.push_back({where, "contact not saved"});
    else if (!fault.empty())
        doubtful_.push_back({where, std::move(fault)});
}

void ImportRecords::take(log_contact& contact, int where, const RecordAsRead& read, bool checkDuplicate)
{
    // The flag has to be set before the contact is stored, because a copy is what goes into the
    // target.
    if (checkDuplicate)
        keepNotDuplicate(contact);
    take(contact, where, read);
}

void ImportRecords::keepNotDuplicate(log_contact& contact) const
{
    // The order matters: parse fills callParts before the search for an earlier contact is given
    // this one. Without a duplicate index, or with a call that does not parse, the flags stay as
    // they were.
    if (target_.dups && contact.callParts.parse(contact.callText) == CS_OK &&
        target_.dups->earlierWithSameBase(contact, nullptr))
        contact.flags |= cfBackpacker;
}

void ImportRecords::leaveOut(int where, std::string_view why)
{
    problems_.push_back({where, std::string(why)});
}

void ImportRecords::note(int where, std::string text)
{
    notes_.push_back({where, std::move(text)});
}

std::string leftOutText(const std::vector<ImportProblem>& problems, std::string_view unit)
{
    return problemsText("Records not imported:", problems, unit);
}

std::string doubtfulText(const std::vector<ImportProblem>& problems, std::string_view unit)
{
    return problemsText("Contacts imported with a date or time that cannot be real:", problems, unit);
}

std::string problemsText(std::string_view heading, const std::vector<ImportProblem>& problems, std::string_view unit)
{
    std::string text(heading);
    for (std::size_t i = 0; i < problems.size() && i < listedProblems; ++i)
        text += std::string(i == 0 ? " " : "; ") + std::string(unit) + " " + std::to_string(problems[i].where) + ": " +
                problems[i].text;
    // With 23 problems the loop lists 20 and this adds "; and 3 more"; with exactly 20 nothing is
    // added.
    if (problems.size() > listedProblems)
        text += "; and " + std::to_string(problems.size() - listedProblems) + " more";
    return text;
}

bool readImportSource(const std::string& path, std::string& bytes)
{
    return readNamedInput(path, "import file", bytes);
}

bool readImportSource(const std::string& path, SourceBytes& bytes)
{
    return readNamedInput(path, "import file", bytes);
}

namespace {

// The bands the records handed to read name, with nothing stored and not a word said.
template <typename Read>
std::vector<std::string> surveyedBands(Read read)
{
    ContestContext bare;
    contest scratch(bare);
    // Declared before quiet, which refers to it, so that it is destroyed after it.
    SilentMessageSink silent;
    ScopedMessageSink quiet(silent);
    ImportRecords records(scratch, ImportPass::survey);
    read(records);
    return records.bands();
}

} // namespace

std::vector<std::string> sourceBands(const ImportFormat& format, std::string_view bytes)
{
    // The caller gets the same empty list as for a source whose records name no band.
    if (!format.survey)
        return {};
    return surveyedBands([&](ImportRecords& records) { format.survey(bytes, records); });
}

std::vector<std::string> sourceBandsWithDetails(const ImportFormat& format, std::string_view bytes, contest& target,
                                                std::unique_ptr<SurveyedRecords>* kept)
{
    return surveyedBands([&](ImportRecords& records) {
        // Two contests are in play: records belongs to the scratch one, while the details go into
        // the caller's target.
        std::unique_ptr<SurveyedRecords> survey = format.surveyWithDetails(bytes, records, target);
        if (kept)
            *kept = std::move(survey);
    });
}

ImportOutcome importRecords(const ImportFormat& format, std::string_view bytes, const std::string& path,
                            contest& target, const std::string& band, const SurveyedRecords* surveyed)
{
    // Compared with the total at the end to tell whether anything was stored.
    const int before = target.contactTotal();
    std::vector<ImportProblem> problems, doubtful;
    int leftOutWhenFull = 0;
    {
        // The inner block makes the destructor write the header and end the bulk saves before the
        // closing messages and the final count; the lists are copied out because they go with the
        // object.
        ImportRecords records(target);
        records.takeOnlyBand(band);
        if (surveyed && format.readSurveyed)
            format.readSurveyed(bytes, *surveyed, records);
        else
            format.read(bytes, records);
        problems = records.problems();
        doubtful = records.doubtful();
        leftOutWhenFull = records.leftOutWhenFull();
        if (!records.notes().empty())
            showMessage(problemsText("Records changed:", records.notes(), format.counts));
    }
    if (!doubtful.empty())
        showMessage(doubtfulText(doubtful, format.counts));
    if (leftOutWhenFull > 0)
        showMessage(fullFileText() + "; " + std::to_string(leftOutWhenFull) + " records left out");
    if (!problems.empty())
        showMessage(leftOutText(problems, format.counts));
    // Comes before the count is compared, so a source whose records were all left out is partly
    // imported, not one without records.
    if (!problems.empty() || leftOutWhenFull > 0)
        return ImportOutcome::partly;
    // Also reached when every record was of another band, since those are passed over without a
    // problem.
    if (target.contactTotal() == before) {
        showMessage(path + ": no records found");
        return ImportOutcome::noRecords;
    }
    return ImportOutcome::imported;
}
