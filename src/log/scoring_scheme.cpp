/*
 * Turns a contact's stored score or its country into points, as the scheme number selects.
 */
#include "log/scoring_scheme.h"

#include "log/contacts.h"
#include "mults/mult_entries.h"

int schemePoints(std::uint8_t scheme, const contest_contact& contact)
{
    switch (scheme) {
    case scoringByContact:
        return 1;
    case scoringUkFive:
        return contact.country && isUkCountry(*contact.country) ? 5 : 1;
    case scoringByIaruKm:
        // A score of 0 earns 1 point and 412 earns 413; a negative score earns none.
        return contact.score < 0 ? 0 : contact.score + 1;
    default:
        return contact.score;
    }
}
