#include "exchange/edi/edi_import_source.h"

#include "base/input_file.h"
#include "exchange/edi/edi_import.h"
#include "exchange/import_driver.h"

void readEdiDetails(contest& target, const std::string& path)
{
    std::string bytes;
    int error = 0;
    if (readInputFile(path, bytes, error) == InputFault::none)
        importEdiHeader(bytes, target);
}

void readEdiInto(std::string_view bytes, ImportRecords& records)
{
    EdiImport read = importEdiRecords(bytes, records.target());
    for (EdiImportProblem& note : read.notes)
        records.note(note.line, std::move(note.text));
    for (EdiImportProblem& problem : read.problems)
        records.leaveOut(problem.line, std::move(problem.text));
}
