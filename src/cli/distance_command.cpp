// tavrin-cli distance LOC1 LOC2: what "Calc" of the locator calculator does with the two
// locators, printed as its distance text.

#include "cli/commands.h"
#include "geo/locator_calculator.h"

#include <ostream>

int distanceCommand(const CliArgs& args, std::ostream& out, std::ostream& err)
{
    locator_calculator calculator;
    calculator.setText(locator_calculator::S1Loc, args[0]);
    calculator.setText(locator_calculator::S2Loc, args[1]);
    const locator_calculator::calcResult result = calculator.calculate();
    if (!result.done()) {
        const int codes[] = {result.station1Code, result.station2Code};
        for (int station = 0; station < 2; ++station) {
            if (codes[station] != 0)
                err << "distance: \"" << args[station] << "\" is not a complete, valid locator\n";
        }
        return 1;
    }
    out << calculator.distance() << "\n";
    return 0;
}
