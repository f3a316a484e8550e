// tavrin-cli distance LOC1 LOC2: what "Calc" of the locator calculator does with the two
// locators, printed as its distance text.

#include "cli/commands.h"
#include "geo/locator_calculator.h"

#include <array>
#include <memory>
#include <ostream>

namespace {

// Fills the calculator's two station fields, lets calculate work on them and prints the distance
// text it leaves; nothing goes to the output when the calculation was not done.
int distance(const std::array<std::string, 2>& locators, CliContext& context)
{
    locator_calculator calculator;
    calculator.setText(locator_calculator::S1Loc, locators[0]);
    calculator.setText(locator_calculator::S2Loc, locators[1]);
    const locator_calculator::calcResult result = calculator.calculate();
    if (!result.done()) {
        // Index 0 belongs to LOC1 and 1 to LOC2, as in locators. Both codes are looked at, so two
        // bad locators give two messages in one run.
        const int codes[] = {result.station1Code, result.station2Code};
        for (std::size_t station = 0; station < 2; ++station) {
            if (codes[station] != 0)
                showMessage("\"" + locators[station] + "\" is not a complete, valid locator");
        }
        return 1;
    }
    context.out << calculator.distance() << "\n";
    return 0;
}

} // namespace

void addDistanceCommand(CLI::App& program, CliContext& context)
{
    // The options write into the two elements during the parse, after this function has returned;
    // the shared pointer held by the lambda keeps the array in place until the run reads it.
    auto locators = std::make_shared<std::array<std::string, 2>>();
    CLI::App& command = addCommand(program, context, "distance", "Distance and bearing from LOC1 to LOC2",
                                   [=, &context] { return distance(*locators, context); });
    command.add_option("LOC1", (*locators)[0], "The locator of the home station")->required();
    command.add_option("LOC2", (*locators)[1], "The locator of the other station")->required();
}
