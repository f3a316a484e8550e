// Typed values into a contact's fields: what is taken, cut with a note, or refused.

#include "log/contest.h"
#include "session/contact_fields.h"

#include <gtest/gtest.h>

namespace {

// Walks contactFields() once for two checks. The collected captions are compared with the whole
// list, so a field added, dropped or moved fails here. Each caption must also lead back to its own
// field, which rules out two fields sharing a caption.
TEST(ContactFields, CaptionsNameTheFieldsInTheGridsOrder)
{
    std::vector<std::string> named;
    for (ContactField field : contactFields()) {
        named.push_back(fieldCaption(field));
        EXPECT_EQ(fieldOfCaption(fieldCaption(field)), field);
    }
    EXPECT_EQ(named, (std::vector<std::string>{"Date", "Time", "Call", "Mode", "RST Tx", "Sn Tx", "RST Rx", "Sn Rx",
                                               "Loc", "QTH", "Comments", "Op 1", "Op 2"}));
    // Case and outer blanks are ignored in the lookup, but a blank inside belongs to the caption:
    // " rst tx " finds the report sent, "RSTTx" finds nothing. The match is on the whole caption,
    // so "Locator" does not find "Loc".
    EXPECT_EQ(fieldOfCaption(" rst tx "), ContactField::rstSent);
    EXPECT_EQ(fieldOfCaption("LOC"), ContactField::locator);
    EXPECT_EQ(fieldOfCaption("Locator"), std::nullopt);
    EXPECT_EQ(fieldOfCaption("RSTTx"), std::nullopt);
    EXPECT_EQ(fieldOfCaption(""), std::nullopt);
}

// One typed value and what must come of it. An empty fault means the value is taken, and the loop
// derives the expected taken() from that. A note goes only with a taken value that was cut, so no
// row fills both fault and note.
struct Case {
    ContactField field;
    const char* typed;
    const char* shown; // contactFieldText afterwards; for a refused value, the field as it was
    const char* fault;
    const char* note;
    bool microwave = false; // the contest allows 8-character locators
};

TEST(ContactFields, ValuesAreTakenCutOrRefused)
{
    using F = ContactField;
    // Too long a text is cut with a note, but too long a serial is refused, as cutting 12345 to
    // 1234 would leave a different number. An empty value is refused for date, call, mode and sent
    // serial, while a received serial or a locator may be emptied. Leading zeros of a serial stay:
    // "013" is shown as "013".
    const Case cases[] = {
        {F::date, "01/06/24", "01/06/24", "", ""},
        {F::date, "20240229", "29/02/24", "", ""},
        {F::date, "240601", "01/06/24", "", ""},
        {F::date, " 2024-06-01 ", "01/06/24", "", ""},
        {F::date, "29/02/23", "15/05/24", "Date \"29/02/23\" is not a date", ""},
        {F::date, "2024-13-01", "15/05/24", "Date \"2024-13-01\" is not a date", ""},
        {F::date, "18991231", "15/05/24", "Date \"18991231\" is outside the years 1930 to 2029", ""},
        {F::date, "1/6/24", "15/05/24", "Date \"1/6/24\" is not a date", ""},
        {F::date, "", "15/05/24", "Date \"\" is not a date", ""},
        {F::time, "14:48", "14:48", "", ""},
        {F::time, "0905", "09:05", "", ""},
        {F::time, "24:00", "12:34", "Time \"24:00\" is not a time", ""},
        {F::time, "1260", "12:34", "Time \"1260\" is not a time", ""},
        {F::time, "9:05", "12:34", "Time \"9:05\" is not a time", ""},
        {F::call, " g4abc/p ", "G4ABC/P", "", ""},
        {F::call, "g4abcdefghijklmnop", "G4ABCDEFGHIJKLM", "", "Call cut to 15 characters"},
        {F::call, "  ", "G0OLD", "Call is empty", ""},
        {F::call, "G4 ABC", "G0OLD", "Call \"G4 ABC\" holds a blank", ""},
        {F::mode, "ssb", "J3E", "", ""},
        {F::mode, "CW", "A1A", "", ""},
        {F::mode, "fm", "F3E", "", ""},
        {F::mode, "f1b", "F1B", "", ""},
        {F::mode, "ft8", "FT8", "", ""},
        {F::mode, "PSK31", "J3E", "Mode \"PSK31\" is not a mode (J3E, A1A, F3E ... or SSB, CW, FM ...)", ""},
        {F::mode, "", "J3E", "Mode \"\" is not a mode (J3E, A1A, F3E ... or SSB, CW, FM ...)", ""},
        {F::rstSent, "59", "59", "", ""},
        {F::rstRcvd, "5999", "599", "", "RST Rx cut to 3 characters"},
        {F::serialSent, "013", "013", "", ""},
        {F::serialSent, "", "007", "Sn Tx \"\" is not a number", ""},
        {F::serialSent, "12a", "007", "Sn Tx \"12a\" is not a number", ""},
        {F::serialSent, "12345", "007", "Sn Tx \"12345\" is longer than 4 digits", ""},
        {F::serialRcvd, "", "", "", ""},
        {F::serialRcvd, "0042", "0042", "", ""},
        {F::serialRcvd, "-1", "021", "Sn Rx \"-1\" is not a number", ""},
        {F::locator, "io91wm", "IO91WM", "", ""},
        {F::locator, "", "", "", ""},
        {F::locator, "IO9", "JO01AA", "Loc \"IO9\" is not a locator", ""},
        {F::locator, "IO91", "JO01AA", "Loc \"IO91\" is not a locator", ""},
        {F::locator, "IZ91WM", "JO01AA", "Loc \"IZ91WM\" is not a locator", ""},
        {F::locator, "IO91WM12", "JO01AA",
         "Loc \"IO91WM12\" has 8 characters where the contest allows no microwave locators", ""},
        {F::locator, "io91wm12", "IO91WM12", "", "", true},
        {F::locator, "IO91WM123", "JO01AA", "Loc \"IO91WM123\" is not a locator", "", true},
        {F::qth, "KT", "KT", "", ""},
        {F::comments, "a comment that runs on past its room", "a comment that runs on past", "",
         "Comments cut to 27 characters"},
        {F::comments, "a comment that runs on pas\xc3\xa9t", "a comment that runs on pas", "",
         "Comments cut to 27 characters"}, // not inside the UTF-8 of the letter at 26 and 27
        {F::comments, "a comment that runs on pas\xe9\xe9", "a comment that runs on pas\xe9", "",
         "Comments cut to 27 characters"}, // Latin-1: a byte a letter
        {F::op1, "g4xyz", "g4xyz", "", ""},
        {F::op2, "G4XYZ/LONGER", "G4XYZ/LONG", "", "Op 2 cut to 10 characters"},
        {F::comments, "line\nend", "old", "Comments holds a control byte", ""},
        {F::call, "G4ABC\x1b", "G0OLD", "Call holds a control byte", ""},
        {F::qth, "del\x7f", "", "QTH holds a control byte", ""},
    };
    for (const Case& c : cases) {
        // Contest and contact are built anew for each row, so a value taken in one row cannot pass
        // for the old value that a later, refused row expects.
        ContestContext context;
        contest log(context);
        // Set before the value is typed, because setContactField gets the contest to judge by:
        // "IO91WM12" is refused without this flag, and the same form in lower case is taken with
        // it.
        log.allowMicrowaveLocs = c.microwave;
        contest_contact contact(log);
        // The old values that refused rows expect to find untouched: "240515" is shown as 15/05/24
        // and "1234" as 12:34. Mode and QTH are not set here, so their rows rely on the J3E and
        // the empty text a new contact starts with. Changing a value here means changing the shown
        // column too.
        contact.when.setDate("240515", false);
        contact.when.setTime("1234", false);
        contact.setCall("G0OLD");
        contact.serialSent = "007";
        contact.serialRcvd = "021";
        contact.locValue.loc = "JO01AA";
        contact.comments = "old";
        const FieldOutcome outcome = setContactField(contact, c.field, c.typed, log);
        const std::string where = std::string(fieldCaption(c.field)) + "=" + c.typed;
        EXPECT_EQ(outcome.fault, c.fault) << where;
        // A cut value counts as taken: only a fault makes taken() false, a note does not.
        EXPECT_EQ(outcome.taken(), std::string_view(c.fault).empty()) << where;
        EXPECT_EQ(outcome.note, c.note) << where;
        // Read back through contactFieldText and not from the member, so the row also checks the
        // shown form: "20240229" comes back as 29/02/24 and "ssb" as J3E.
        EXPECT_EQ(contactFieldText(contact, c.field), c.shown) << where;
    }
}

TEST(ContactFields, ATakenLocatorIsCheckedAndATakenCallParsedAfresh)
{
    ContestContext context;
    contest log(context);
    contest_contact contact(log);
    contact.setCall("G4ABC");
    // Parsed before the edit on purpose: without a parse result to lose, the parsed() check after
    // the new call would prove nothing.
    ASSERT_EQ(contact.callParts.parse(contact.callText), CS_OK);
    ASSERT_TRUE(setContactField(contact, ContactField::call, "F6xyz", log).taken());
    EXPECT_FALSE(contact.callParts.parsed());
    EXPECT_EQ(std::string_view(contact.callText), "F6XYZ");

    // The check result must follow the text at once, with no scoring in between: LOC_OK after
    // "JN18du", then LOC_BLANK after the empty text, which is taken as well and must not leave the
    // earlier LOC_OK standing.
    ASSERT_TRUE(setContactField(contact, ContactField::locator, "JN18du", log).taken());
    EXPECT_EQ(contact.locValue.valRes, LOC_OK);
    ASSERT_TRUE(setContactField(contact, ContactField::locator, "", log).taken());
    EXPECT_EQ(contact.locValue.valRes, LOC_BLANK);
}

// Reads fields that nothing was typed into. The padded report loses its trailing blanks, and an
// unset date or time gives an empty text, not bare separators.
TEST(ContactFields, TextsAreShownWithoutTheirPadding)
{
    contest_contact contact; // the defaults: reports "5  ", no date, time or received serial
    EXPECT_EQ(contactFieldText(contact, ContactField::rstSent), "5");
    EXPECT_EQ(contactFieldText(contact, ContactField::serialRcvd), "");
    EXPECT_EQ(contactFieldText(contact, ContactField::locator), "");
    EXPECT_EQ(contactFieldText(contact, ContactField::date), "");
    EXPECT_EQ(contactFieldText(contact, ContactField::time), "");
}

} // namespace
