// Writes the benchmarks' generated ADIF file of N records on standard output, so that other
// parsers can be timed on the same bytes: make_adif N > file.adi
#include "../generated_adif.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2 || std::atoi(argv[1]) <= 0) {
        std::cerr << "usage: make_adif RECORDS\n";
        return 2;
    }
    writeGeneratedAdif(std::cout, std::atoi(argv[1]));
    return std::cout.flush() ? 0 : 1;
}
