/*
 * Collects loading faults as short texts, those of start-up first and the log's after them, and
 * joins them with an outcome.
 */
#include "session/load_report.h"

#include "log/contest.h"
#include "session/contest_app.h"

std::string LoadReport::summary(std::string_view outcome) const
{
    std::string line;
    // One fault and the outcome "done" give "could not read cty.dat; done"; without faults the
    // outcome stands alone.
    for (const std::string& fault : faults)
        line += fault + "; ";
    return line + std::string(outcome);
}

LoadReport loadReport(const contest* log)
{
    LoadReport report;
    if (theApp)
        for (const std::string& name : theApp->unreadReferenceFiles)
            report.faults.push_back("could not read " + name);
    if (log && !log->loadedWhole())
        report.faults.push_back("read " + std::to_string(log->contactsRead) + " of " +
                                std::to_string(log->contactCount) + " contacts from " + log->fileName);
    return report;
}
