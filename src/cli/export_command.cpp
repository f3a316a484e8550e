// tavrin-cli export [--partial] KIND CONTEST OUTPUT: opens the contest as the window's Open
// command does, then writes it as its export commands do; "-" as OUTPUT writes to standard
// output. When start-up or the open could not load everything, the figures would be wrong:
// nothing is written (with --partial, what could be read is), one line says what happened, and
// the status is 1.

#include "base/safe_file.h"
#include "cli/app_session.h"
#include "cli/commands.h"
#include "exchange/export_formats.h"
#include "log/contest.h"
#include "session/contest_summary.h"
#include "session/load_report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct ExportRequest {
    std::string kind; // a name of the export format table, in lower case
    std::string contestPath;
    std::string outputPath; // "-" for standard output
    bool quiet = false;     // no line saying what was written
    bool partial = false;   // write what could be read of a contest that did not load whole
};

constexpr const char* standardOutput = "standard output";

// The kinds the command offers: the named rows of the format table.
std::vector<std::string> kindNames()
{
    std::vector<std::string> names;
    for (const ExportFormat& format : exportFormats())
        if (*format.name)
            names.push_back(format.name);
    return names;
}

// The export is made in a temporary file first, so a failed one puts nothing on the stream.
bool exportToStream(contest& log, int kind, std::ostream& out)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
    if (!file) {
        showMessage(std::string("Failed to create export file") + ": " + std::strerror(errno));
        return false;
    }
    if (exportLog(log, fileno(file.get()), kind) != 0)
        return false;
    // The writers note a failed write against the handle, as for an export to a file.
    if (const int fault = takeWriteFault(fileno(file.get()))) {
        showMessage(std::string("Failed to write export file: ") + std::strerror(fault));
        return false;
    }
    std::rewind(file.get());
    char buffer[1 << 16];
    std::size_t size = 0;
    while ((size = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        out.write(buffer, static_cast<std::streamsize>(size));
    if (std::ferror(file.get())) {
        showMessage(std::string("Failed to read the export back: ") + std::strerror(errno));
        return false;
    }
    // A failed write to the stream is the program's write error.
    return bool(out.flush());
}

// Writes the export where the request says; false when it failed (the messages say why).
bool writeExport(contest& log, const ExportRequest& request, const std::string& outputName, CliContext& context)
{
    const ExportFormat* format = exportFormatNamed(request.kind);
    MessagesAbout about(context.messages, outputName);
    return request.outputPath == "-" ? exportToStream(log, format->kind, context.out)
                                     : exportToFile(log, request.outputPath, format->kind);
}

int exportContest(const ExportRequest& request, CliContext& context)
{
    AppSession session(context.messages);
    contest* log = session.open(request.contestPath);
    if (!log)
        return 1;
    const std::string outputName = request.outputPath == "-" ? standardOutput : request.outputPath;
    const LoadReport report = loadReport(log);
    if (!report.clean()) {
        const bool written = request.partial && writeExport(*log, request, outputName, context);
        showMessage(report.summary(written ? "wrote what could be read to " + outputName : "nothing written"));
        return 1;
    }
    if (!writeExport(*log, request, outputName, context))
        return 1;
    if (!request.quiet)
        context.messages.note(exportDoneLine(*log, outputName));
    return 0;
}

} // namespace

void addExportCommand(CLI::App& program, CliContext& context)
{
    auto request = std::make_shared<ExportRequest>();
    const std::vector<std::string> kinds = kindNames();
    CLI::App& command = addCommand(program, context, "export",
                                   "Write a contest as an RSGB entry, a print listing, ADIF, an EDI entry or a report",
                                   [=, &context] { return exportContest(*request, context); });
    command.add_option("KIND", request->kind, "What to write, in any letter case: " + alternatives(kinds))
        ->required()
        ->transform(oneOf(kinds));
    command.add_option("CONTEST", request->contestPath, "The contest file (.qzv)")->required();
    command.add_option("OUTPUT", request->outputPath, "The file to write; - for standard output")->required();
    command.add_flag("-q,--quiet", request->quiet, "Do not say what was written");
    command.add_flag("--partial", request->partial,
                     "Write what could be read of a contest that did not load whole (the status is still 1)");
    command.footer("Nothing is written when the contest or a reference file could not be read whole,\n"
                   "unless --partial is given. A failed export leaves what was at OUTPUT as it was.");
}
