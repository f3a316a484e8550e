// tavrin-cli convert KIND TEXT: what leaving one of station 1's fields of the locator
// calculator does, printed as the station's three fields. Latitude/longitude is also taken in
// decimal degrees.

#include "cli/commands.h"
#include "geo/decimal_degrees.h"
#include "geo/locator_calculator.h"

#include <memory>
#include <ostream>

namespace {

struct Kind {
    const char* name;
    int field;
    const char* form; // what a valid text is, for the message
};

constexpr Kind kinds[] = {{"loc", locator_calculator::S1Loc, "locator"},
                          {"latlong", locator_calculator::S1LatLong, "latitude/longitude"},
                          {"ngr", locator_calculator::S1NGR, "National Grid reference"}};

struct ConvertRequest {
    std::string kind;
    std::string text;
};

int convert(const ConvertRequest& request, CliContext& context)
{
    for (const Kind& kind : kinds) {
        if (request.kind != kind.name)
            continue;
        locator_calculator calculator;
        std::string typed = request.text;
        if (kind.field == locator_calculator::S1LatLong)
            typed = decimalDegreesAsLatLong(typed).value_or(typed);
        calculator.setText(kind.field, typed);
        calculator.convertFromField(kind.field);
        // A position that reads converts into the other angular form (only the National Grid
        // has limits of its own); an empty one means the text did not read.
        const int angular =
            kind.field == locator_calculator::S1Loc ? locator_calculator::S1LatLong : locator_calculator::S1Loc;
        if (calculator.text(angular).empty()) {
            showMessage("\"" + request.text + "\" is not a complete, valid " + kind.form);
            return 1;
        }
        context.out << "Maidenhead=" << calculator.text(locator_calculator::S1Loc) << "\n"
                    << "Lat/Long=" << calculator.text(locator_calculator::S1LatLong) << "\n"
                    << "NGR=" << calculator.text(locator_calculator::S1NGR) << "\n";
        return 0;
    }
    return 1;
}

} // namespace

void addConvertCommand(CLI::App& program, CliContext& context)
{
    auto request = std::make_shared<ConvertRequest>();
    CLI::App& command = addCommand(program, context, "convert",
                                   "Convert a position to a locator, latitude/longitude and National Grid reference",
                                   [=, &context] { return convert(*request, context); });
    command.add_option("KIND", request->kind, "The form of TEXT, in any letter case: loc, latlong or ngr")
        ->required()
        ->transform(oneOf({"loc", "latlong", "ngr"}));
    command.add_option("TEXT", request->text, "The position")->required();
    command.footer(
        "Forms: loc IO91WM or IO91WM54; ngr \"TQ 301 804\" (2 letters, up to 5 digits each way);\n"
        "latlong \"51 31 15 N 0 7 30 W\" (degrees, minutes, seconds, hemisphere letters, either order),\n"
        "or decimal degrees: \"51.52 -0.125\" (latitude first, south and west negative) or \"51.52N 0.125W\".");
}
