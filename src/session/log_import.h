#pragma once
// The Import command: a log kept elsewhere (an RSGB .LOG, an ADIF .ADI, an EDI .EDI) becomes
// a new contest file beside it, with the entry details the user gives, and is then opened as
// the Open command opens a contest. What the command needs from the user goes through
// ImportUI, which the window and the command line each implement; messages go through the
// message seam.

#include "base/source_bytes.h"
#include "session/entry_details.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ImportFormat;
class SurveyedRecords;

// A source read for an import, and what one pass over it found before anything is stored.
struct ImportSource {
    SourceBytes bytes;
    std::vector<std::string> bands;      // the bands its records name, as sourceBands gives them
    std::optional<EntryDetails> details; // its start details, when the same pass read them
    // What the same pass kept of its records, so that the imports do not read bytes again; or null.
    std::shared_ptr<const SurveyedRecords> surveyed;
};

// Surveys the bytes of a source of format: its bands, and its details too where the format
// reads both in one pass.
ImportSource surveyImportSource(const ImportFormat& format, SourceBytes bytes);

class ImportUI {
public:
    virtual ~ImportUI() = default;
    // The open dialog with the format's default extension and filter; false when cancelled.
    virtual bool chooseImportFile(const ImportFormat& format, std::string& path) = 0;
    // The value enquiry: the prompt with value editable; true for OK, value as left.
    virtual bool enquireValue(const std::string& prompt, std::string& value) = 0;
    // The entry details dialog shown modally over items: true for OK with the items as left.
    // It is shown once, then again with the items as left while the locator is invalid;
    // false (Cancel) gives the import up before any file is touched.
    virtual bool editDetails(EntryDetails& items) = 0;
    // The hourglass cursor, on from the file's choice to the command's end.
    virtual void showBusy(bool busy) = 0;
    // The open logs changed: the Slots menu and the grid are to be rebuilt.
    virtual void logsChanged() = 0;
    // The bands to make a contest each of: bands holds those the source's records name (contest
    // band texts, in the source's order) and is left as the ones chosen, every one unless
    // overridden. False gives the import up (after a message saying why).
    virtual bool chooseBands(std::vector<std::string>& /*bands*/) { return true; }
    // The details the user gave before the import began, which it starts from instead of the
    // source's (the command line took the source's already); false when there are none.
    virtual bool givenDetails(EntryDetails& /*items*/) { return false; }
    // The source at path, of format, read and surveyed; false after a message when it cannot be
    // read. A side that surveyed the source already hands over that survey.
    virtual bool readSource(const ImportFormat& format, const std::string& path, ImportSource& source);
};

// The name of the contest file an import of source makes: source without its extension, then
// "-" and the band when the source holds several bands, then ".QZV".
std::string importTargetName(const std::string& source, const std::string& band = {});
// The details an imported contest starts with: a new contest's, with what the source's bytes
// carry when format reads details (format may be nullptr).
EntryDetails sourceStartDetails(const ImportFormat* format, std::string_view bytes);

// What an import wrote: a contest file and its contacts.
struct ImportWritten {
    std::string file;
    int contacts = 0;
};

// Runs the import of a kind (2 .LOG, 7 .ADI, 9 .EDI: any kind of importFormats()). A source
// whose records name several bands makes one contest per band the user chooses, each of the
// records of its band. Each new contest is built beside its target and put in place only when
// complete and on disk, so a failure leaves the target as it was. Returns true when it ended
// with every new contest file opened, the last one as the current log; written (when given)
// then lists the files this import wrote, in the order made.
bool importLog(int kind, ImportUI& ui, std::vector<ImportWritten>* written = nullptr);
