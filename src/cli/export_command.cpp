// tavrin-cli export KIND CONTEST OUTPUT: opens the contest as the window's Open command does,
// then writes it as its export commands do; "-" as OUTPUT writes to standard output.

#include "cli/app_session.h"
#include "cli/commands.h"
#include "exchange/export_formats.h"
#include "log/contest.h"
#include "log/scoring.h"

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
    std::rewind(file.get());
    char buffer[1 << 16];
    std::size_t size = 0;
    while ((size = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        out.write(buffer, static_cast<std::streamsize>(size));
    if (std::ferror(file.get()) || !out.flush()) {
        showMessage("Failed to write the export");
        return false;
    }
    return true;
}

// The contacts made: every entry but the deleted ones, the comment records and the blank one.
int contactCount(contest& log)
{
    int count = 0;
    for (int i = 0; i < log.contactTotal(); ++i) {
        const log_contact* entry = log.contactAt(i);
        if (!entry->isBlank() && !(entry->flags & cfDeleted) && !entry->isComment())
            ++count;
    }
    return count;
}

int exportContest(const ExportRequest& request, CliContext& context)
{
    const ExportFormat* format = exportFormatNamed(request.kind);
    AppSession session(context.messages);
    contest* log = session.open(request.contestPath);
    if (!log)
        return 1;
    const bool toStream = request.outputPath == "-";
    const std::string outputName = toStream ? standardOutput : request.outputPath;
    {
        MessagesAbout about(context.messages, outputName);
        if (!(toStream ? exportToStream(*log, format->kind, context.out)
                       : exportToFile(*log, request.outputPath, format->kind)))
            return 1;
    }
    if (!request.quiet)
        context.err << "wrote " << outputName << ": " << contactCount(*log) << " contacts, claimed score "
                    << overallScore(*log).score << "\n";
    return 0;
}

} // namespace

void addExportCommand(CLI::App& program, CliContext& context)
{
    auto request = std::make_shared<ExportRequest>();
    const std::vector<std::string> kinds = kindNames();
    CLI::App& command = addCommand(program, context, "export",
                                   "Write a contest as an RSGB entry, a print listing, ADIF or a report",
                                   [=, &context] { return exportContest(*request, context); });
    command.add_option("KIND", request->kind, "What to write, in any letter case: " + alternatives(kinds))
        ->required()
        ->transform(oneOf(kinds));
    command.add_option("CONTEST", request->contestPath, "The contest file (.qzv)")->required();
    command.add_option("OUTPUT", request->outputPath, "The file to write; - for standard output")->required();
    command.add_flag("-q,--quiet", request->quiet, "Do not say what was written");
    command.footer("A failed export leaves no file behind.");
}
