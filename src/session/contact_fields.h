#pragma once
// The fields of a contact that a user types, named by the grid's column captions, with the
// checks a typed value passes before it reaches a contact: the same that an import makes of a
// record's value. A value the field cannot take is refused with a reason; a value longer than
// the contest file keeps is cut to its width, with a note saying so.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class contest;
class contest_contact;

enum class ContactField {
    date,       // "Date": dd/mm/yy as the grid shows it, or yyyymmdd, yymmdd, yyyy-mm-dd
    time,       // "Time": hh:mm as the grid shows it, or hhmm
    call,       // "Call": upper-cased; not empty
    mode,       // "Mode": an emission code of up to 3 characters, or a name the exchange files use (SSB: J3E)
    rstSent,    // "RST Tx"
    serialSent, // "Sn Tx": digits, at most 4 (a number cut would be another number)
    rstRcvd,    // "RST Rx"
    serialRcvd, // "Sn Rx": digits, or empty
    locator,    // "Loc": upper-cased; empty or a locator
    qth,        // "QTH": the district code where districts count
    comments,   // "Comments"
    op1,        // "Op 1"
    op2,        // "Op 2"
};

// Every field, in the grid's order of their columns.
const std::vector<ContactField>& contactFields();
// The column caption of a field ("RST Tx").
const char* fieldCaption(ContactField field);
// The field a caption names, ignoring letter case and the spaces around it; nullopt for none.
std::optional<ContactField> fieldOfCaption(std::string_view caption);

// What became of a value set into a field.
struct FieldOutcome {
    std::string fault; // why the value was refused ("Loc \"IO9\" is not a locator"); empty when taken
    std::string note;  // a change the user should know of ("Comments cut to 27 characters"); may be empty
    bool taken() const { return fault.empty(); }
};

// Sets field of contact from text as a user typed it, checked against the contest's rules (a
// locator of 8 characters only where the contest allows them). A refused value leaves the
// contact as it was. Control bytes are refused in every field.
FieldOutcome setContactField(contest_contact& contact, ContactField field, std::string_view text, const contest& log);
// The field's value as a user edits it: the date and time in the grid's forms, texts without
// the blanks that pad them.
std::string contactFieldText(const contest_contact& contact, ContactField field);
