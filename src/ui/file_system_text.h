#pragma once
// Texts that carry file names as the file system's bytes (paths, messages and prompts naming a
// file) turned into Qt's strings: as UTF-8 where the bytes are valid UTF-8, as they are on every
// system the program runs on today, else byte for byte as Latin-1, so that nothing is lost.

#include <QString>

#include <string>

QString fileSystemText(const std::string& bytes);
