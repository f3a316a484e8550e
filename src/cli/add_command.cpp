// tavrin-cli add CONTEST --set "Caption=Value"... [--non-scoring] [--backpacker]: adds a contact
// to a contest as the window's blank row does (the contest's operators and mode, "59" reports and
// the next sent serial unless given), saves and rescores the contest, and prints the contact's
// row and the new totals.

#include "cli/app_session.h"
#include "cli/commands.h"
#include "cli/contact_options.h"
#include "log/contact_editor.h"
#include "log/contest.h"
#include "session/new_contact.h"

#include <memory>

namespace {

int add(contest& log, CliContext& context, const ContactRequest& request)
{
    contest_contact entry = newTypedContact(log);
    if (!applyRequest(request, entry, log))
        return contactUsageStatus;
    ContactEditor editor(log);
    const int added = editor.add(entry);
    if (added < 0)
        return 1;
    reportContact(log, added, context);
    return 0;
}

} // namespace

void addAddCommand(CLI::App& program, CliContext& context)
{
    auto request = std::make_shared<ContactRequest>();
    CLI::App& command = addContestCommand(
        program, context, "add", "Add a contact to a contest, then save and rescore the contest",
        [request](contest& log, CliContext& cli) { return add(log, cli, *request); }, ContestUse::change);
    addSetOption(command, *request);
    addFlagOptions(command, *request, cfNonScoring, "non-scoring", "", "as one that scores no points");
    addFlagOptions(command, *request, cfBackpacker, "backpacker", "",
                   "as a backpacker station's: not a duplicate of the same call's other contacts");
    command.parse_complete_callback([request] {
        for (const char* caption : {"Date", "Time", "Call"})
            if (!setsField(*request, caption))
                throw CLI::ValidationError(std::string("--set \"") + caption +
                                           "=...\" is required: a contact "
                                           "has a date, a time and a call");
    });
    command.footer("Example: tavrin-cli add 144.qzv --set \"Date=01/06/24\" --set \"Time=14:48\" "
                   "--set \"Call=G4ABC\" --set \"Loc=IO91WM\" --set \"Sn Rx=013\"\n"
                   "Captions may be written in any letter case.");
}
