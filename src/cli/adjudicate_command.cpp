// tavrin-cli adjudicate ENTRY...: cross-checks the entries of a contest against each other and
// writes the results, the entrants' reports or one JSON document into a folder.

#include "cli/commands.h"
#include "exchange/adjudication/adjudication.h"
#include "exchange/adjudication/adjudication_rules.h"
#include "exchange/adjudication/results_files.h"

#include <memory>
#include <ostream>

namespace {

// The values set here are what a run without options uses, and capture_default_str puts those of
// out and format into the help. rules stays empty unless --rules is given, and empty selects the
// built-in rules.
struct AdjudicateRequest {
    std::vector<std::string> entries;
    std::string out = "results";
    std::string rules;
    std::string format = "files";
};

int adjudicateCommand(const AdjudicateRequest& request, CliContext& context)
{
    // An optional without a value means there are no rules to work with; the command then ends
    // with status 1 before an entry is looked at or a result is written.
    std::optional<AdjudicationRules> rules =
        request.rules.empty() ? iaruRegion1Rules() : readAdjudicationRules(request.rules);
    if (!rules)
        return 1;
    const Adjudication done = adjudicate(request.entries, *rules);
    if (done.groups.empty()) {
        showMessage("no entry to adjudicate");
        return 1;
    }
    // oneOf has already lower-cased the option and refused other words, so whatever is not "json"
    // here is "files".
    const ResultsFormat format = request.format == "json" ? ResultsFormat::json : ResultsFormat::files;
    if (!writeResults(done, *rules, request.out, format))
        return 1;
    // These lines go out only once the results are written; a group of one reads "1 entry", a
    // group of two "2 entries".
    for (const AdjudicatedGroup& group : done.groups)
        context.out << group.group.contestName << ", " << group.group.band << ": " << group.group.entries.size()
                    << (group.group.entries.size() == 1 ? " entry" : " entries") << "\n";
    if (done.leftOut > 0)
        context.out << done.leftOut << (done.leftOut == 1 ? " entry" : " entries") << " left out\n";
    context.messages.note("wrote the results in " + request.out);
    return 0;
}

} // namespace

void addAdjudicateCommand(CLI::App& program, CliContext& context)
{
    // The run is called after this function has returned, so the lambda holds a copy of the shared
    // pointer that keeps the option values alive; context is held by reference and has to outlive
    // the run.
    auto request = std::make_shared<AdjudicateRequest>();
    CLI::App& command = addCommand(program, context, "adjudicate",
                                   "Cross-check the entries of a contest against each other and write the results",
                                   [=, &context] { return adjudicateCommand(*request, context); });
    command.add_option("ENTRY", request->entries, "EDI files, contest files or folders of them")->required();
    command.add_option("--out", request->out, "The folder the results go to")->capture_default_str();
    command.add_option("--rules", request->rules, "An INI file of the contest's rules (IARU Region 1 VHF by default)");
    command.add_option("--format", request->format, "files (CSV, HTML and a report per entry) or json")
        ->capture_default_str()
        ->transform(oneOf({"files", "json"}));
    command.footer("Entries of several bands or contests are adjudicated apart; an entry that cannot be read is "
                   "named and left out.\nThe status is 1 when nothing could be adjudicated or written.");
}
