/*
 * Tries the ADIF lookup first and falls back to the trimmed text when that returns nothing.
 */
#include "exchange/band_names.h"

#include "base/text.h"
#include "exchange/adif/adif_tables.h"

std::string contestBandOfText(std::string_view text)
{
    std::string known = contestBandOfAdif(text);
    return known.empty() ? trimBoth(text) : known;
}
