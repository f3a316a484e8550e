// tavrin-icon FILE: writes the program's icon as a PNG file, for installing beside the desktop
// entry. Runs at build time, without a display.

#include "ui/program_icon.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: tavrin-icon FILE\n";
        return 2;
    }
    if (!programImage().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::cerr << "cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
