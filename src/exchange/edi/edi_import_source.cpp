#include "exchange/edi/edi_import_source.h"

#include "base/input_file.h"
#include "base/messages.h"
#include "exchange/edi/edi_import.h"
#include "exchange/import_store.h"

#include <istream>
#include <iterator>

namespace {

// A message has room for this many; the rest are counted.
constexpr std::size_t listedProblems = 20;

// The first records left out, each with its line, then how many more.
std::string leftOutText(const std::vector<EdiImportProblem>& problems)
{
    std::string text = "Records not imported:";
    for (std::size_t i = 0; i < problems.size() && i < listedProblems; ++i)
        text += std::string(i == 0 ? " " : "; ") + "line " + std::to_string(problems[i].line) + ": " + problems[i].text;
    if (problems.size() > listedProblems)
        text += "; and " + std::to_string(problems.size() - listedProblems) + " more";
    return text;
}

} // namespace

void readEdiDetails(contest& target, const std::string& path)
{
    std::string bytes;
    int error = 0;
    if (readInputFile(path, bytes, error) == InputFault::none)
        importEdiHeader(bytes, target);
}

void readEdiInto(contest& target, std::istream& in, const std::string&)
{
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const ImportWrites writes(target);
    const EdiImport result = importEdiRecords(bytes, target);
    if (!result.problems.empty())
        showMessage(leftOutText(result.problems));
}
