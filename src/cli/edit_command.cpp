// tavrin-cli edit CONTEST SERIAL [--at HH:MM] [--set "Caption=Value"]... [--delete|--undelete]
// [--non-scoring|--scoring] [--backpacker|--no-backpacker]: changes the contact that sends
// SERIAL as the window's contact dialog does, saves and rescores the contest, and prints the
// contact's row and the new totals.

#include "base/leading_number.h"
#include "base/text.h"
#include "cli/app_session.h"
#include "cli/commands.h"
#include "cli/contact_options.h"
#include "exchange/table/qso_table.h"
#include "log/contact_editor.h"
#include "log/contest.h"
#include "session/contact_fields.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// One run's options as parsed. CLI11 writes into the fields while parsing, and edit() reads them
// once the contest is open. The serial stays text so that the option's check can refuse anything
// but digits before it is turned into a number.
struct EditRequest {
    std::string serial;
    std::string at; // the time that picks among contacts of the same serial; empty for none
    ContactRequest change;
};

// hhmm of a time as --at gives it; empty with the fault for one that is no time.
std::string atTime(const std::string& text, std::string* fault = nullptr)
{
    // The time goes through the same field setter that takes a contact's time, on a throwaway
    // contact and a contest with a bare context. No opened contest is needed, so the --at check
    // can call this while the command line is still being parsed.
    contest_contact scratch;
    ContestContext bare;
    const FieldOutcome outcome = setContactField(scratch, ContactField::time, text, contest(bare));
    if (fault)
        *fault = outcome.fault;
    return outcome.taken() ? std::string(scratch.when.time) : std::string();
}

// The contacts' times in the order of entries, for the messages that offer a choice. Every entry
// must be a valid index, as contactAt's result is dereferenced unchecked.
std::vector<std::string> timesOf(contest& log, const std::vector<int>& entries)
{
    std::vector<std::string> times;
    for (int entry : entries)
        times.push_back(log.contactAt(entry)->when.timeText(true));
    return times;
}

// The entry the request names, or -1 after a message.
int requestedEntry(contest& log, const EditRequest& request)
{
    // Both sides are compared as numbers, so 13 finds a contact whose sent serial is written 013.
    const long serial = leadingNumber(request.serial);
    std::vector<int> sending;
    for (int i = 0; i < log.contactTotal(); ++i) {
        const log_contact& contact = *log.contactAt(i);
        // A contact with no sent serial is passed over before the comparison, so it cannot match
        // whatever number an empty text would give.
        if (!contact.isBlank() && !trimBoth(contact.serialSent).empty() && leadingNumber(contact.serialSent) == serial)
            sending.push_back(i);
    }
    const std::string named = "serial " + paddedSerial(serial);
    if (sending.empty()) {
        showMessage("no contact sends " + named);
        return -1;
    }
    // The full list is kept beside the narrowed one: when --at matches none of the contacts, the
    // message offers the times of all that send the serial.
    std::vector<int> picked = sending;
    if (!request.at.empty()) {
        const std::string time = atTime(request.at);
        std::erase_if(picked, [&](int entry) { return std::string_view(log.contactAt(entry)->when.time) != time; });
        if (picked.empty()) {
            showMessage("no contact sends " + named + " at " + request.at + ": --at " +
                        alternatives(timesOf(log, sending)));
            return -1;
        }
    }
    // Say three contacts send 013, two at 10:10 and one at 11:45. --at 11:45 leaves one, which is
    // returned; --at 10:10 leaves two, which the time cannot separate; without --at all three
    // remain and the message lists their times.
    if (picked.size() == 1)
        return picked.front();
    showMessage(std::to_string(picked.size()) + " contacts send " + named +
                (request.at.empty() ? ": pick one with --at " + alternatives(timesOf(log, picked))
                                    : " at " + request.at + ": --at cannot tell them apart"));
    return -1;
}

// Returns the exit status: contactUsageStatus when no single contact is found or a setting is
// refused, 1 when the editor does not make the change, 0 when it does.
int edit(contest& log, CliContext& context, const EditRequest& request)
{
    const int entry = requestedEntry(log, request);
    if (entry < 0)
        return contactUsageStatus;
    // The changes are made on a copy, filled before the request is applied so that fields not
    // named keep their values. A setting refused halfway therefore leaves the log's own contact
    // untouched.
    contest_contact edited(log, FilledFromBlock{});
    edited.copyFrom(*log.contactAt(entry));
    if (!applyRequest(request.change, edited, log))
        return contactUsageStatus;
    ContactEditor editor(log);
    if (!editor.change(entry, edited))
        return 1;
    // The entry is looked up again from the block just written, so the report does not depend on
    // the contact keeping its old index after the change.
    reportContact(log, editor.entryOfBlock(editor.lastBlock()), context);
    return 0;
}

} // namespace

void addEditCommand(CLI::App& program, CliContext& context)
{
    // The options hold references into this request and are used after this function returns. The
    // callbacks capture the shared pointer by value, which keeps it alive for them.
    auto request = std::make_shared<EditRequest>();
    CLI::App& command = addContestCommand(
        program, context, "edit",
        "Change a contact of a contest, found by its sent serial, then save and rescore the contest",
        [request](contest& log, CliContext& cli) { return edit(log, cli, *request); }, ContestUse::change);
    command.add_option("SERIAL", request->serial, "The contact's sent serial (13 finds 013)")
        ->required()
        ->check(CLI::Validator(
            [](const std::string& serial) {
                return allDecimalDigits(serial) ? "" : "\"" + serial + "\" is not a serial number";
            },
            ""));
    command.add_option("--at", request->at, "The contact's time, when several send the serial")
        ->type_name("HH:MM")
        ->check(CLI::Validator(
            [](const std::string& time) {
                // CLI11 takes an empty string from a check as acceptance and any other as the
                // error text, so the fault can be returned as it is.
                std::string fault;
                atTime(time, &fault);
                return fault;
            },
            ""));
    addSetOption(command, request->change);
    addFlagOptions(command, request->change, cfDeleted, "delete", "undelete",
                   "deleted: it keeps its place and serial in the file but counts nothing");
    addFlagOptions(command, request->change, cfNonScoring, "non-scoring", "scoring", "as one that scores no points");
    addFlagOptions(command, request->change, cfBackpacker, "backpacker", "no-backpacker",
                   "as a backpacker station's: not a duplicate of the same call's other contacts");
    // Whether anything is to change depends on several options together, so it is tested once they
    // have all been parsed and not in a check of one option.
    command.parse_complete_callback([request] {
        if (!request->change.changesSomething())
            throw CLI::ValidationError("nothing to change: give --set, --delete, --undelete, --non-scoring, "
                                       "--scoring, --backpacker or --no-backpacker");
    });
    command.footer("Example: tavrin-cli edit 144.qzv 13 --set \"Loc=IO91WM\" --set \"Sn Rx=021\"\n"
                   "Captions may be written in any letter case.");
}
