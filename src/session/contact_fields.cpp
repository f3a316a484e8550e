#include "session/contact_fields.h"

#include "base/control_bytes.h"
#include "base/date_check.h"
#include "base/locator.h"
#include "base/text.h"
#include "base/utf8_text.h"
#include "exchange/edi/edi_tables.h"
#include "log/contacts.h"
#include "log/contest.h"

#include <array>

namespace {

constexpr std::array<const char*, 13> captions = {"Date",  "Time", "Call", "Mode",     "RST Tx", "Sn Tx", "RST Rx",
                                                  "Sn Rx", "Loc",  "QTH",  "Comments", "Op 1",   "Op 2"};

std::string quoted(ContactField field, std::string_view text)
{
    return std::string(fieldCaption(field)) + " \"" + std::string(text) + "\"";
}

// yymmdd, or yyyymmdd when the year was given whole (so that its range can be checked), of a
// date in any of its typed forms; empty for none of them.
std::string dateDigits(std::string_view text)
{
    if (text.size() == 8 && text[2] == '/' && text[5] == '/') {
        const std::string digits =
            std::string(text.substr(6, 2)) + std::string(text.substr(3, 2)) + std::string(text.substr(0, 2));
        return allDecimalDigits(digits) ? digits : "";
    }
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        const std::string digits =
            std::string(text.substr(0, 4)) + std::string(text.substr(5, 2)) + std::string(text.substr(8, 2));
        return allDecimalDigits(digits) ? digits : "";
    }
    if ((text.size() == 6 || text.size() == 8) && allDecimalDigits(text))
        return std::string(text);
    return {};
}

// hhmm of a time typed as hh:mm or hhmm; empty for neither.
std::string timeDigits(std::string_view text)
{
    std::string digits(text);
    if (text.size() == 5 && text[2] == ':')
        digits.erase(2, 1);
    return digits.size() == 4 && allDecimalDigits(digits) ? digits : "";
}

// A fault of dateTimeFault ("date 241399 is not a date") told of the text as typed.
std::string typedFault(ContactField field, std::string_view text, const std::string& fault, std::size_t checkedSize)
{
    // The checked value's word and digits: "date " or "time " and them.
    return quoted(field, text) + fault.substr(5 + checkedSize);
}

FieldOutcome setDate(dtg& when, std::string_view text)
{
    const std::string digits = dateDigits(text);
    if (digits.empty())
        return {quoted(ContactField::date, text) + " is not a date", {}};
    if (std::string fault = dateTimeFault(digits, ""); !fault.empty())
        return {typedFault(ContactField::date, text, fault, digits.size()), {}};
    when.setDate(std::string_view(digits).substr(digits.size() - 6), false);
    return {};
}

FieldOutcome setTime(dtg& when, std::string_view text)
{
    const std::string digits = timeDigits(text);
    if (digits.empty())
        return {quoted(ContactField::time, text) + " is not a time", {}};
    if (std::string fault = dateTimeFault("", digits); !fault.empty())
        return {typedFault(ContactField::time, text, fault, digits.size()), {}};
    when.setTime(digits, false);
    return {};
}

// Mode names as the EDI and ADIF files write them (SSB, CW, FM ...) become the contest file's
// emission codes; another code of up to three characters is taken as it is.
FieldOutcome setMode(FixedText<contact_width::wMode>& mode, std::string_view text)
{
    if (const int code = ediModeCode(text))
        mode = modeOfEdiCode(code);
    else if (text.empty() || text.size() > contact_width::wMode)
        return {quoted(ContactField::mode, text) + " is not a mode (J3E, A1A, F3E ... or SSB, CW, FM ...)", {}};
    else
        mode = upperCase(text);
    return {};
}

FieldOutcome setSerial(FixedText<contact_width::wSerial>& serial, ContactField field, std::string_view text)
{
    if (text.empty() && field == ContactField::serialRcvd) {
        serial = text;
        return {};
    }
    if (text.empty() || !allDecimalDigits(text))
        return {quoted(field, text) + " is not a number", {}};
    // Cut, it would be another number.
    if (text.size() > contact_width::wSerial)
        return {quoted(field, text) + " is longer than " + std::to_string(contact_width::wSerial) + " digits", {}};
    serial = text;
    return {};
}

FieldOutcome setLocator(contest_contact& contact, std::string_view text, const contest& log)
{
    const std::string loc = upperCase(text);
    double lon = 0.0, lat = 0.0;
    // A partial locator is usable for a position but is not one the contact can claim.
    if (!loc.empty() && locToLatLong(loc, lon, lat) != LOC_OK)
        return {quoted(ContactField::locator, text) + " is not a locator", {}};
    if (loc.size() == 8 && !log.allowMicrowaveLocs)
        return {quoted(ContactField::locator, text) +
                    " has 8 characters where the contest allows no microwave locators",
                {}};
    contact.locValue.loc = loc;
    contact.locValue.validate();
    return {};
}

// A text field: the value cut to its width, with a note when cut. A terminal gives UTF-8,
// which is shown as such only while well-formed: it is cut between characters.
template <std::size_t Width>
FieldOutcome setText(FixedText<Width>& into, ContactField field, std::string_view text)
{
    if (text.size() <= Width) {
        into = text;
        return {};
    }
    std::size_t kept = Width;
    if (isWellFormedUtf8(text))
        while (kept > 0 && isContinuation(static_cast<unsigned char>(text[kept])))
            --kept;
    into = text.substr(0, kept);
    return {{}, std::string(fieldCaption(field)) + " cut to " + std::to_string(Width) + " characters"};
}

FieldOutcome setCall(contest_contact& contact, std::string_view text)
{
    if (text.empty())
        return {"Call is empty", {}};
    if (text.find(' ') != std::string_view::npos)
        return {quoted(ContactField::call, text) + " holds a blank", {}};
    FixedText<contact_width::wCall> call;
    FieldOutcome outcome = setText(call, ContactField::call, upperCase(text));
    contact.setCall(call);
    return outcome;
}

// use(the member that holds field) for every field but the date and the time, whose text is
// not kept as typed.
template <typename Contact, typename Use>
auto onText(Contact& contact, ContactField field, Use use)
{
    switch (field) {
    case ContactField::call:
        return use(contact.callText);
    case ContactField::mode:
        return use(contact.mode);
    case ContactField::rstSent:
        return use(contact.rstSent);
    case ContactField::serialSent:
        return use(contact.serialSent);
    case ContactField::rstRcvd:
        return use(contact.rstRcvd);
    case ContactField::serialRcvd:
        return use(contact.serialRcvd);
    case ContactField::locator:
        return use(contact.locValue.loc);
    case ContactField::qth:
        return use(contact.qth);
    case ContactField::comments:
        return use(contact.comments);
    case ContactField::op1:
        return use(contact.op1);
    default:
        return use(contact.op2);
    }
}

} // namespace

const std::vector<ContactField>& contactFields()
{
    static const std::vector<ContactField> fields = {
        ContactField::date,    ContactField::time,       ContactField::call,     ContactField::mode,
        ContactField::rstSent, ContactField::serialSent, ContactField::rstRcvd,  ContactField::serialRcvd,
        ContactField::locator, ContactField::qth,        ContactField::comments, ContactField::op1,
        ContactField::op2,
    };
    return fields;
}

const char* fieldCaption(ContactField field)
{
    return captions[static_cast<std::size_t>(field)];
}

std::optional<ContactField> fieldOfCaption(std::string_view caption)
{
    const std::string_view name = trimBothView(caption);
    for (ContactField field : contactFields())
        if (compareNoCase(name, fieldCaption(field)) == 0)
            return field;
    return std::nullopt;
}

FieldOutcome setContactField(contest_contact& contact, ContactField field, std::string_view typed, const contest& log)
{
    // A line end or an escape would carry into the lines of every file written from the contest.
    if (holdsControlByte(typed))
        return {std::string(fieldCaption(field)) + " holds a control byte", {}};
    const std::string_view text = trimBothView(typed);
    switch (field) {
    case ContactField::date:
        return setDate(contact.when, text);
    case ContactField::time:
        return setTime(contact.when, text);
    case ContactField::call:
        return setCall(contact, text);
    case ContactField::mode:
        return setMode(contact.mode, text);
    case ContactField::serialSent:
        return setSerial(contact.serialSent, field, text);
    case ContactField::serialRcvd:
        return setSerial(contact.serialRcvd, field, text);
    case ContactField::locator:
        return setLocator(contact, text, log);
    default:
        return onText(contact, field, [&](auto& into) { return setText(into, field, text); });
    }
}

std::string contactFieldText(const contest_contact& contact, ContactField field)
{
    if (field == ContactField::date)
        return trimBoth(contact.when.date).empty() ? "" : contact.when.dateText(true);
    if (field == ContactField::time)
        return trimBoth(contact.when.time).empty() ? "" : contact.when.timeText(true);
    return onText(contact, field, [](const auto& text) { return trimBoth(text); });
}
