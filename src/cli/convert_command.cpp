// tavrin-cli convert KIND TEXT: what leaving one of station 1's fields of the locator
// calculator does, printed as the station's three fields.

#include "cli/cli.h"
#include "cli/commands.h"
#include "geo/locator_calculator.h"

#include <ostream>

int convertCommand(const CliArgs& args, std::ostream& out, std::ostream& err)
{
    struct Kind {
        const char* name;
        int field;
    };
    static constexpr Kind kinds[] = {{"loc", locator_calculator::S1Loc},
                                     {"latlong", locator_calculator::S1LatLong},
                                     {"ngr", locator_calculator::S1NGR}};
    for (const Kind& kind : kinds) {
        if (args[0] != kind.name)
            continue;
        locator_calculator calculator;
        calculator.setText(kind.field, args[1]);
        calculator.convertFromField(kind.field);
        out << "Maidenhead=" << calculator.text(locator_calculator::S1Loc) << "\n"
            << "Lat/Long=" << calculator.text(locator_calculator::S1LatLong) << "\n"
            << "NGR=" << calculator.text(locator_calculator::S1NGR) << "\n";
        return 0;
    }
    err << "convert: KIND must be loc, latlong or ngr, not \"" << args[0] << "\"\n";
    writeUsage(err);
    return 2;
}
