/*
 * Runs the command line on the arguments after the program name, writing to the standard streams.
 */
#include "base/signal_cleanup.h"
#include "cli/checked_output.h"
#include "cli/cli.h"

#include <iostream>

int main(int argc, char** argv)
{
    installSignalCleanup();
    return closeStandardOutput(runCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr));
}
