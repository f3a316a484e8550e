// The rescoring pass over a contest's entries, in key order: each entry is validated and
// scored (duplicates, multipliers, points) into the contest's totals.

#include "log/contest.h"
#include "log/scoring.h"

void contest::rescoreAll()
{
    // Every entry is cleared, even those the pass will skip: continueRescore resets the two flags
    // only on scored entries and has no line of its own that clears district or country.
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
    dups = std::make_unique<dupsheet>(contacts.size());
    squares.clear();
    districtCounts.assign(context.districts.size(), 0);
    countryCounts.assign(context.countries.size(), 0);
    scoreTotal = 0;
    districtTotal = 0;
    countryTotal = 0;
    squareTotal = 0;
    // -1 stands before the first entry, since the loop increments before it reads. With three
    // entries the cursor runs 0, 1, 2, then 3 meets the total and becomes -2, which keeps a later
    // continueRescore out of the loop.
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
            // claimedPoints turns a negative score into 0.
            entry->score = -1;
            continue;
        }
        scoringContact = entry;
        // An earlier pass may have left CS_DUPLICATE here, and dups->add files only a call whose
        // result is CS_OK.
        entry->callParts.valRes = CS_NOT_PARSED;
        entry->callParts.parse(entry->callText);
        entry->bearing = -1;
        // The check's position serves the distance too.
        checked_locator locator;
        locator.code = locToLatLong(entry->locValue.loc, locator.longitude, locator.latitude);
        entry->locValue.valRes = static_cast<std::int8_t>(locator.code);
        if (dups)
            dups->add(*entry);
        entry->multCount = 0;
        entry->newDistrict = false;
        entry->newCountry = false;
        entry->newSquare = false;
        scoreContact(*this, *entry, true, locator);
    }
}
