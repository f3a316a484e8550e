// The rescoring pass over a contest's entries, in key order. The validation and scoring of
// each entry (duplicates, multipliers, points) joins in at the marked place.

#include "log/contest.h"

void contest::rescoreAll()
{
    for (log_contact* entry : contacts) {
        entry->newDistrict = false;
        entry->newCountry = false;
        entry->district = nullptr;
        entry->country = nullptr;
    }
    startRescore();
}

void contest::startRescore()
{
    scoreTotal = 0;
    districtTotal = 0;
    countryTotal = 0;
    squareTotal = 0;
    scoringCursor = -1;
    continueRescore();
}

void contest::continueRescore()
{
    if (needsExtension)
        extendFile();
    while (scoringCursor >= -1) {
        ++scoringCursor;
        if (scoringCursor >= contactTotal()) {
            scoringCursor = -2;
            break;
        }
        log_contact* entry = contacts[static_cast<std::size_t>(scoringCursor)];
        if (!entry->isScored()) {
            entry->score = -1;
            continue;
        }
        scoringContact = entry;
        entry->callParts.valRes = CS_NOT_PARSED;
        entry->callParts.parse(entry->callText);
        entry->bearing = -1;
        entry->locValue.validate();
        entry->multCount = 0;
        entry->newDistrict = false;
        entry->newCountry = false;
        entry->newSquare = false;
        // Scoring of the entry (with counting) joins here.
    }
}
