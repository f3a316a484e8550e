#pragma once
// The locator calculator without its window: two stations, each with a locator, a
// latitude/longitude and a National Grid field, and the distance text between them. A window or
// the command line puts the typed texts into the fields and calls what leaving a field or
// pressing "Calc" does.

#include <string>

class locator_calculator {
public:
    // Field numbers: station 1 is 0-2, station 2 is 10-12.
    enum Field { S1Loc = 0, S1LatLong = 1, S1NGR = 2, S2Loc = 10, S2LatLong = 11, S2NGR = 12 };

    // Outcome of calculate: the locator check code of each station (0 for a complete, valid
    // locator); the distance text is set only when both are 0.
    struct calcResult {
        int station1Code;
        int station2Code;
        bool done() const { return station1Code == 0 && station2Code == 0; }
    };

    // The text of a field; an unknown number has none.
    const std::string& text(int field) const;
    // Puts text into a field as typed; an unknown number is ignored.
    void setText(int field, std::string text);
    const std::string& distance() const { return distance_; }

    // Leaving a field: fills the station's other two fields from it (emptying those whose
    // conversion fails) and leaves the field itself as it is. False for an unknown number.
    bool convertFromField(int field);
    // "Calc": refreshes both stations from their locators, then shows "Dist <km> km <bearing>
    // degrees" from station 1 to station 2 when both locators are complete and valid; else
    // the distance text stays as it was.
    calcResult calculate();

    // The application's credit for a contact at the home point itself, in kilometres.
    int sameSquareScore = 1;

private:
    static bool knownField(int field);
    std::string* fieldText(int field);

    std::string fields_[2][3];
    std::string distance_;
};
