#pragma once
// The pieces of a contact line that the print listing and the RSGB log share: the exchange
// columns, the locator and the remark.

#include "exchange/column_line.h"
#include "exchange/line_field.h"
#include "log/contacts.h"

#include <string_view>

// The columns of the call and the reports and serials sent and received.
struct ExchangeColumns {
    std::size_t call, rstSent, serialSent, rstRcvd, serialRcvd;
};
// The call in CallCells cells and the reports and serials at their columns; the received serial
// only with includeSerial.
template <std::size_t CallCells>
void putExchange(ColumnLine& line, const contest_contact& contact, ExchangeColumns at, bool includeSerial);
// The locator in 8 cells for a contest with microwave locators, else 6; returns the cells.
std::size_t putLocator(ColumnLine& line, std::size_t column, const contest_contact& contact, bool microwave);

// "BackPacker " and "No district code " for the contact's waivers, in this order, or "".
std::string_view waiverWords(const contest_contact& contact);
// The place (at most 42 characters without a comment, else 20) and " | " and the comment (at
// most 42), each trimmed; the place alone when there is no comment. Neither text holds a NUL:
// each is cut at its own first.
void putPlaceAndComment(LineField& field, std::string_view place, std::string_view comments);

template <std::size_t CallCells>
void putExchange(ColumnLine& line, const contest_contact& contact, ExchangeColumns at, bool includeSerial)
{
    line.put<CallCells>(at.call, contact.callText);
    line.put<3>(at.rstSent, contact.rstSent);
    line.putSerial(at.serialSent, contact.serialSent);
    line.put<3>(at.rstRcvd, contact.rstRcvd);
    if (includeSerial)
        line.putSerial(at.serialRcvd, contact.serialRcvd);
}
