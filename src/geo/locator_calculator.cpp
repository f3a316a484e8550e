/*
 * Keeps three texts for each of two stations and fills two of them from the third through
 * convertPosition. calculate first does this from both locators, then checks the locator texts
 * themselves, and only if both pass does it build the distance text from distanceBearing.
 */
#include "geo/locator_calculator.h"

#include "base/locator.h"
#include "base/text.h"
#include "geo/distance.h"
#include "geo/position_conversion.h"

#include <cmath>
#include <cstdint>

namespace {

// The position kind of each field of a station, by field number modulo 10.
constexpr std::int8_t FIELD_KINDS[3] = {POS_LOCATOR, POS_LATLONG, POS_NGR};

// The other fields of a station are filled in this order.
constexpr int FILL_ORDER[3] = {2, 0, 1};

posRecord positionFor(std::int8_t kind, std::string text, std::int32_t size)
{
    posRecord pos;
    pos.kind = kind;
    pos.text = std::move(text);
    pos.size = size;
    if (kind == POS_NGR)
        pos.lambda0 = degToRad(-2);
    return pos;
}

} // namespace

bool locator_calculator::knownField(int field)
{
    // The tens digit picks the station and the units digit the field, so 12 is row 1, column 2,
    // while 13 and 20 are rejected. The sign test is needed because -1 / 10 and -1 % 10 would pass
    // the other two.
    return field >= 0 && field / 10 <= 1 && field % 10 <= 2;
}

std::string* locator_calculator::fieldText(int field)
{
    return knownField(field) ? &fields_[field / 10][field % 10] : nullptr;
}

const std::string& locator_calculator::text(int field) const
{
    static const std::string none;
    return knownField(field) ? fields_[field / 10][field % 10] : none;
}

void locator_calculator::setText(int field, std::string text)
{
    if (std::string* target = fieldText(field))
        *target = std::move(text);
}

bool locator_calculator::convertFromField(int field)
{
    const std::string* sourceText = fieldText(field);
    if (!sourceText)
        return false;

    std::string trimmed = trimBoth(*sourceText);
    upperCase(trimmed);
    const std::int8_t sourceKind = FIELD_KINDS[field % 10];
    // Taken before the text is moved away; the extra one counts the terminating NUL.
    const auto size = static_cast<std::int32_t>(trimmed.size() + 1);
    const posRecord source = positionFor(sourceKind, std::move(trimmed), size);

    const int station = field / 10;
    for (int place : FILL_ORDER) {
        const std::int8_t kind = FIELD_KINDS[place];
        if (kind == sourceKind)
            continue;
        posRecord destination = positionFor(kind, {}, kind == POS_LATLONG ? 40 : 20);
        const int code = convertPosition(source, destination);
        // A failed conversion empties the field, so no text from an earlier source stays beside
        // the new one.
        fields_[station][place] = code == CONV_OK ? destination.text : std::string();
    }
    return true;
}

locator_calculator::calcResult locator_calculator::calculate()
{
    convertFromField(S1Loc);
    convertFromField(S2Loc);

    // Unlike leaving a field, the locators are not trimmed here: a leading blank makes one invalid.
    std::string homeText = text(S1Loc);
    std::string targetText = text(S2Loc);
    upperCase(homeText);
    upperCase(targetText);

    home_position home;
    const int homeCode = setHome(home, homeText);
    double longitude = 0;
    double latitude = 0;
    // Station 2 is checked even when station 1 failed, so the caller gets both codes.
    const calcResult result{homeCode, locToLatLong(targetText, longitude, latitude)};
    if (!result.done())
        return result;

    double km = 0;
    int bearing = 0;
    distanceBearing(home, false, sameSquareScore, longitude, latitude, km, bearing);
    // distanceBearing has already added 0.5, so the cast rounds: 12.6 km arrives as 13.1 and shows
    // as 13.
    distance_ = "Dist " + std::to_string(static_cast<long long>(km)) + " km " + std::to_string(bearing) + " degrees";
    return result;
}
