// tavrin-cli map CONTEST OUTPUT [--width PX]: opens the contest as the window's Open command
// does and writes its map as an SVG file; "-" as OUTPUT writes to standard output. A contest
// that did not load whole would show too little: nothing is written and the status is 1.

#include "base/messages.h"
#include "base/safe_file.h"
#include "cli/app_session.h"
#include "cli/commands.h"
#include "exchange/export_formats.h"
#include "exchange/map/contest_map.h"
#include "exchange/map/svg_map.h"
#include "log/contest.h"
#include "session/load_report.h"

#include <memory>
#include <ostream>
#include <string>

namespace {

struct MapRequest {
    std::string contestPath;
    std::string outputPath; // "-" for standard output
    int width = 1000;       // of the map in pixels; the height follows from the area shown
    bool quiet = false;
};

bool writeMap(const contest& log, const std::string& svg, const MapRequest& request, CliContext& context)
{
    if (request.outputPath == "-")
        return bool(context.out.write(svg.data(), static_cast<std::streamsize>(svg.size())).flush());
    if (refuseExportTarget(log, request.outputPath))
        return false;
    int error = 0;
    if (writeFileSafely(request.outputPath, svg, error))
        return true;
    showMessage(failedWriteText(request.outputPath, error));
    return false;
}

int mapContest(const MapRequest& request, CliContext& context)
{
    AppSession session(context.messages);
    contest* log = session.open(request.contestPath);
    if (!log)
        return 1;
    const std::string outputName = request.outputPath == "-" ? "standard output" : request.outputPath;
    if (const LoadReport report = loadReport(log); !report.clean()) {
        showMessage(report.summary("nothing written"));
        return 1;
    }
    const ContestMap map = contestMap(*log, request.width);
    MessagesAbout about(context.messages, outputName);
    if (!writeMap(*log, svgMap(map), request, context))
        return 1;
    if (!request.quiet)
        context.messages.note("wrote " + outputName + ": " + mapSummary(map));
    return 0;
}

} // namespace

void addMapCommand(CLI::App& program, CliContext& context)
{
    auto request = std::make_shared<MapRequest>();
    CLI::App& command = addCommand(program, context, "map",
                                   "Draw a map of a contest's worked squares, stations and best DX as an SVG file",
                                   [=, &context] { return mapContest(*request, context); });
    command.add_option("CONTEST", request->contestPath, "The contest file (.qzv)")->required();
    command.add_option("OUTPUT", request->outputPath, "The SVG file to write; - for standard output")->required();
    command.add_option("--width", request->width, "The map's width in pixels (default 1000)")
        ->check(CLI::Range(200, 20000));
    command.add_flag("-q,--quiet", request->quiet, "Do not say what was written");
    command.footer("Nothing is written when the contest or a reference file could not be read whole.\n"
                   "A failed write leaves what was at OUTPUT as it was.");
}
