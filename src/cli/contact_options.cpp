/*
 * Turns "Caption=Value" settings and flag options into changes to a contact, and prints the
 * result. Settings are kept as text in the ContactRequest and parsed anew at each use: while the
 * command line is checked, when a command asks whether a field is set, and when the request is
 * applied. A bad value can therefore be refused before a contest is opened, while applyRequest
 * still meets the faults that depend on the actual contest.
 */
#include "cli/contact_options.h"

#include "cli/commands.h"
#include "cli/grid_rows.h"
#include "log/contest.h"
#include "session/contact_fields.h"
#include "session/contest_summary.h"

#include <ostream>

namespace {

struct Setting {
    std::string fault; // why it cannot be applied; empty when it can
    ContactField field = ContactField::date;
    std::string value;

    static Setting refused(std::string why) { return {std::move(why), ContactField::date, {}}; }
};

Setting parseSetting(const std::string& setting)
{
    // The first equals sign splits the text, so a value may hold more of them: "Comments=a=b"
    // gives the value "a=b", and "Comments=" an empty one.
    const std::size_t equals = setting.find('=');
    if (equals == std::string::npos)
        return Setting::refused("\"" + setting + "\" is not \"Caption=Value\"");
    const std::string caption = setting.substr(0, equals);
    const std::optional<ContactField> field = fieldOfCaption(caption);
    if (!field) {
        std::vector<std::string> captions;
        for (ContactField known : contactFields())
            captions.push_back(fieldCaption(known));
        return Setting::refused("no field is called \"" + caption + "\": " + alternatives(captions));
    }
    return {{}, *field, setting.substr(equals + 1)};
}

// The fault of a setting in a contest that takes every locator the file can hold.
std::string settingFault(const std::string& text)
{
    Setting setting = parseSetting(text);
    if (!setting.fault.empty())
        return setting.fault;
    // The value is tried on a throwaway contact, so that the check leaves nothing behind.
    ContestContext bare;
    contest trial(bare);
    trial.allowMicrowaveLocs = true;
    contest_contact contact(trial);
    return setContactField(contact, setting.field, setting.value, trial).fault;
}

} // namespace

void addSetOption(CLI::App& command, ContactRequest& request)
{
    // Without allow_extra_args(false) a vector option would take the arguments after its value as
    // well, and could swallow the CONTEST path.
    command
        .add_option("--set", request.settings,
                    "Set a field by its column caption in the QSO grid (Date, Time, Call, Mode, RST Tx, Sn Tx, "
                    "RST Rx, Sn Rx, Loc, QTH, Comments, Op 1, Op 2); may be given again")
        ->type_name("\"Caption=Value\"")
        ->allow_extra_args(false)
        ->check(CLI::Validator(settingFault, ""));
}

void addFlagOptions(CLI::App& command, ContactRequest& request, std::uint16_t flag, const std::string& on,
                    const std::string& off, const std::string& what)
{
    // The callbacks run during parsing and hold request by reference, so it must outlive the
    // parse.
    CLI::Option* set = command.add_flag_callback(
        "--" + on, [&request, flag] { request.setFlags |= flag; }, "Mark the contact " + what);
    if (off.empty())
        return;
    CLI::Option* clear = command.add_flag_callback(
        "--" + off, [&request, flag] { request.clearFlags |= flag; }, "Take back --" + on);
    set->excludes(clear);
}

bool setsField(const ContactRequest& request, const std::string& caption)
{
    // A caption that names no field yields an empty optional, which equals no field, so the answer
    // is false.
    for (const std::string& text : request.settings)
        if (const Setting setting = parseSetting(text);
            setting.fault.empty() && setting.field == fieldOfCaption(caption))
            return true;
    return false;
}

bool applyRequest(const ContactRequest& request, contest_contact& contact, const contest& log)
{
    // Notes wait until every setting is taken, so a refused request shows its fault alone.
    std::vector<std::string> notes;
    for (const std::string& text : request.settings) {
        const Setting setting = parseSetting(text);
        const FieldOutcome outcome = setContactField(contact, setting.field, setting.value, log);
        if (!outcome.taken()) {
            showMessage(outcome.fault + ": nothing changed");
            // Settings before the refused one are already in contact, so the caller must discard
            // it on false.
            return false;
        }
        if (!outcome.note.empty())
            notes.push_back(outcome.note);
    }
    for (const std::string& note : notes)
        showMessage(note);
    // Clearing comes last and wins over setting: flags 0x1 with set 0x2 and clear 0x1 give 0x2.
    contact.flags = static_cast<std::uint16_t>((contact.flags | request.setFlags) & ~request.clearFlags);
    return true;
}

void reportContact(contest& log, int entry, CliContext& context)
{
    writeGridTitles(context.out);
    // entry must be the index of an existing contact, since the result of contactAt is
    // dereferenced untested.
    writeGridRow(context.out, *log.contactAt(entry), log);
    context.out << summaryLine(contestSummary(log)) << '\n';
}
